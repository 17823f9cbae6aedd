#pragma once

#include "device/link/kconnection.h"
#include "scanneremulator.h"
#include "sensor/handle/safetysensor.h"

#include <QList>
#include <QStringList>

#include <memory>

// A scanner handle on an emulated scanner, connected as the main window connects it: the
// link given to the handle, the pair selected and the other protocol objects detached.
// A lapsed reply time-out sends the request again, so the default leaves a loaded machine
// ample time to answer and exact request lists stay exact; a test of the time-outs or
// retries themselves passes a short one.
struct HandleOnEmulator {
    HandleOnEmulator(EmulatorModel model, int versionType, bool serial, int replyTimeoutMs = 2000);
    ~HandleOnEmulator();

    // Opens a new link to the emulator and hands it to the handle (the previous one goes);
    // with selectPair the objects of other pairs are then detached, as after a version read.
    bool reconnect(bool selectPair = true);
    // Shortens the reply time-out of every protocol object of the handle.
    void setReplyTimeout(int milliseconds);
    // The requests the scanner leaves unanswered through a fault lapse at once, on whichever
    // protocol object of the handle awaits them; the others keep their time-out.
    void lapseUnansweredRequests();
    // Asks for setting mode and waits for the scanner's answer.
    bool enterSettingMode();
    // After a confirmed write the scanner restarts and drops every TCP link, while a pty stays
    // open. The handle may learn of the drop only after the restart has ended: waits until it
    // has. True when the link is to be opened again.
    bool linkDroppedByRestart();
    // Proof that nothing more goes out: queues a harmless read on a protocol object of the
    // handle (the first error log on the current one, or the '#' information list on the '#'
    // set) and waits until its reply has arrived. Whatever that object had queued or was
    // sending before goes out first; the requests logged in front of the marker are the ones
    // the handle sent. False when the marker got no reply.
    bool passMarker();
    bool passSharpMarker();
    // The emulator's requests before the last marker of either kind (all without one).
    QList<QByteArray> requestsBeforeMarker() const;

    static constexpr const char *markerRequest = "ER01";
    static constexpr const char *sharpMarkerRequest = "IN";

    bool ready = false;
    bool serial = false;
    std::unique_ptr<ScannerEmulator> emulator;
    std::unique_ptr<KConnection> link;
    std::unique_ptr<SafetySensor> sensor;

    QList<QByteArray> requests() const { return emulator->requests(); }
};

class AbstractRegionFactory;

// What areas draw, area by area: each region's kind and the distances of its points. The area
// editor keeps its own copies of the areas it is given, with its own region slots: with given
// areas, each area is cut to the regions of the given one of its place.
QStringList areaOutlines(const SafetySensor::AreaVector &areas, const SafetySensor::AreaVector &given = {});

// A reference area and one normal area with a protection and a warning region.
SafetySensor::AreaVector smallConfiguration(AbstractRegionFactory *factory);

// The model code of the handle for an emulated model.
SensorTypeInformation::SensorModel handleModel(EmulatorModel model);
