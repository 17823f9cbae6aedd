#pragma once

class QTableView;

// The look every report table shares: read-only, no selection, headers hidden, columns and
// rows sized to their contents with the last column stretched, wrapped texts, and the
// selection colour kept when the window is inactive.
void applyReportTableLook(QTableView *view);
