#pragma once

// The kind of byte link to the scanner. Shared by the links, the frame check and the
// product profile, which decides by it whether the connected scanner is fully supported.
enum KConnectionType {
    NoConnectionType = 0,
    SerialConnectionType = 1,
    EthernetConnectionType = 2,
};
