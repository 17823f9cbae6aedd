#pragma once

// A configuration write through the scanner handle with one request of the write order struck
// by a fault on the wire, over TCP and the pty: the rows and checks that the write-fault test
// classes (one per firmware) share. The handle may report success only when the scanner
// committed exactly what was written, and failure only when it kept what it had (or, where the
// fault struck after the scanner took the confirmation, the whole new configuration), never
// with a flash write left open.
#include "scanneremulator.h"

#include <QByteArray>
#include <QList>
#include <QMap>

namespace WriteFaults {

// Lost replies are waited out: short enough for that, and still far above what a reply takes
// on a loaded machine (a lapse there is announced and allowed for by the checks).
constexpr int replyTimeoutMs = 500;

using Configuration = QMap<QByteArray, QByteArray>;

struct WriteRun {
    // The write, a failed write's discard and a confirmed write's restart are over.
    bool ended = false;
    bool succeeded = false;
    bool endFailed = false;                // writingEndFailed or writingStartFailed
    QList<int> endStatuses;                // writingEnded, in order
    QList<QByteArray> requests;            // the write's requests as the scanner got them
    // The requests the engine announced to send again, after a time-out or after a bad reply.
    QList<QByteArray> timedOut;
    QList<QByteArray> badlyAnswered;
    Configuration before;
    Configuration committed;
    bool flashWriteOpen = false;
};

// The fault-free write of each firmware and link, run once.
const WriteRun &reference(EmulatorModel model, int versionType, bool serial);
// The request a role names in the fault-free write order: "FS00", "FE00", "FE01", the
// settings write or read in the middle ("SW mid", "SR mid"), the first protection region
// write or read ("PW", "PR").
int indexOfRole(const QList<QByteArray> &order, const QString &role);

// One fault on one request of the write order, for each role, fault and link.
void faultOnOneRequestRows(EmulatorModel model, int versionType, const char *name);
void faultOnOneRequest();
// The second answer to a late "FE00" must never pass for the answer to "FE01".
void lateCompleteThenSwallowedConfirmRows(EmulatorModel model, int versionType, const char *name);
void lateCompleteThenSwallowedConfirm();
// The handles kept from row to row go.
void clearHandles();

} // namespace WriteFaults
