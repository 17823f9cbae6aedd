<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation>About this application</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>by</source>
        <translation>by</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation> (Rev </translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>Area is changed</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>Laser off mode is disabled.</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>Upside down configuration is disabled.</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>Error tolerance of encoder input function is modified to 45%.</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>Input E enable setting is not supported, 8 patterns configuration is disabled.</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>Unsupported encoder velocity is reset to default.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>Minimum detection width is modified to 150mm.</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>Response time of reference monitor function is modified to 1sec.</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>Ethernet information is reset to default.</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>Encoder input function is disabled.</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>Auxiliary output function is disabled.</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>Independent setting for master/slave communication error is disabled.</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>Independent check function is disabled.</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</translation>
    </message>
    <message>
        <source>Use Encoder Input3,4 is disabled.</source>
        <translation>Use Encoder Input3,4 is disabled.</translation>
    </message>
    <message>
        <source>Rain/Dist filter is disabled.</source>
        <translation>Rain/Dist filter is disabled.</translation>
    </message>
    <message>
        <source>EDM is disabled.</source>
        <translation>EDM is disabled.</translation>
    </message>
    <message>
        <source>RV compatible mode is disabled.</source>
        <translation>RV compatible mode is disabled.</translation>
    </message>
    <message>
        <source>Fixed input mode is disabled.</source>
        <translation>Fixed input mode is disabled.</translation>
    </message>
    <message>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP re-transmission initial time is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported EDM delay is reset to default.</source>
        <translation>Unsupported EDM delay is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported area input delay is reset to default.</source>
        <translation>Unsupported area input delay is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported interlock delay is reset to default.</source>
        <translation>Unsupported interlock delay is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Unsupported scan skip count is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported encoder pattern use type is reset to default.</source>
        <translation>Unsupported encoder pattern use type is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported muting setting is reset to default.</source>
        <translation>Unsupported muting setting is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported start/restart mode is reset to default.</source>
        <translation>Unsupported start/restart mode is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported master slave setting is reset to default.</source>
        <translation>Unsupported master slave setting is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported minimum detection width is reset to default.</source>
        <translation>Unsupported minimum detection width is reset to default.</translation>
    </message>
    <message>
        <source>Regions of the areas are modified to the current operation mode.</source>
        <translation>Regions of the areas are modified to the current operation mode.</translation>
    </message>
    <message>
        <source>Unsupported FSoE slave address is reset to default.</source>
        <translation>Unsupported FSoE slave address is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported reference monitor tolerance is reset to default.</source>
        <translation>Unsupported reference monitor tolerance is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported encoder input setting is reset to default.</source>
        <translation>Unsupported encoder input setting is reset to default.</translation>
    </message>
    <message>
        <source>Active area count is modified to the number of areas in the file.</source>
        <translation>Active area count is modified to the number of areas in the file.</translation>
    </message>
    <message>
        <source>Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.</source>
        <translation>Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.</translation>
    </message>
</context>
<context>
    <name>AbstractFunctionReportSettingWidget</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>IN_E</source>
        <translation>IN_E</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>IN_B</source>
        <translation>IN_B</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>Encoder 1/2</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>Pattern settings</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Encoder3,4 use</source>
        <translation>Encoder3,4 use</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>Right side encoder</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[count/cm]</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Encoder 1 pulse count</source>
        <translation>Encoder 1 pulse count</translation>
    </message>
    <message>
        <source>Encoder 2 pulse count</source>
        <translation>Encoder 2 pulse count</translation>
    </message>
    <message>
        <source>Encoder 3 pulse count</source>
        <translation>Encoder 3 pulse count</translation>
    </message>
    <message>
        <source>Encoder 4 pulse count</source>
        <translation>Encoder 4 pulse count</translation>
    </message>
    <message>
        <source>Input for Encoder 3</source>
        <translation>Input for Encoder 3</translation>
    </message>
    <message>
        <source>Input for Encoder 4</source>
        <translation>Input for Encoder 4</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV Width</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Pattern type</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Independent check</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Velocity Range</source>
        <translation>Velocity Range</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <source>Left
Encoder
Speed</source>
        <translation>Left
Encoder
Speed</translation>
    </message>
    <message>
        <source>Right
Encoder
Speed</source>
        <translation>Right
Encoder
Speed</translation>
    </message>
    <message>
        <source>Angular Velocity Calculator</source>
        <translation>Angular Velocity Calculator</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <translation>Angular Velocity</translation>
    </message>
    <message>
        <source>[cm / sec]</source>
        <translation>[cm / sec]</translation>
    </message>
    <message>
        <source>[deg / sec]</source>
        <translation>[deg / sec]</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>-2000 - 2000  [cm / sec]</source>
        <translation>-2000 - 2000  [cm / sec]</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV Width</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Encoder 1, 2 Velocity</source>
        <translation>Encoder 1, 2 Velocity</translation>
    </message>
    <message>
        <source>Encoder 3, 4 Velocity</source>
        <translation>Encoder 3, 4 Velocity</translation>
    </message>
    <message>
        <source>Area %0</source>
        <translation>Area %0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Redo changes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>Copy the current Area</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>Cut the current Area</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>Paste into the current Area</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>Delete the current Area</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>Delete All Areas</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Area Input Pattern</source>
        <translation>Area Input Pattern</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Unsupported characters from the area comment is removed.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Scan skip count function is disabled.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Unsupported scan skip count is reset to default.</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Unsupported response time is reset to the nearest value.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Minimum detection width is modified to 70mm.</translation>
    </message>
    <message>
        <source>Active area count is insufficient.</source>
        <translation>Active area count is insufficient.</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>Area configuration is invalid.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>XML file format is not supported.</translation>
    </message>
    <message>
        <source>XML file could not be imported.</source>
        <translation>XML file could not be imported.</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>Please check the content of the file.</translation>
    </message>
    <message>
        <source>XML file could not be exported.</source>
        <translation>XML file could not be exported.</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XML file is imported successfully.</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>Please verify imported data before proceeding.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(Inv)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(Inv)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C(Inv)</source>
        <translation>C(Inv)</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D(Inv)</source>
        <translation>D(Inv)</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(Inv)</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
</context>
<context>
    <name>AreaObject</name>
    <message>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>No Area</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>Laser OFF</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>Rain filter</source>
        <translation>Rain filter</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not used muting</source>
        <translation>Not used muting</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>Save XML file</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>Open XML file</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>Area sequence settings (Enabled)</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>Select all combinations</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>From area %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Area has error</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>Area is valid</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Teaching Control</source>
        <translation>Teaching Control</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Show all points</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>Teaching is applied to the full field view</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>Regions Settings</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>Area comment:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>Size limit: 64 characters</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>Scan skip count:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>DeadZoneVisibility</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Load from SD card</source>
        <translation>Load from SD card</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>Detailed Function</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Save to SD card</source>
        <translation>Save to SD card</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>Read from sensor</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>Transmit to sensor</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Unchecked</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Report File (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>Report file was saved.</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>Report file could not be saved.</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Connecting to sensor...</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <source>Contamination status</source>
        <translation>Contamination status</translation>
    </message>
    <message>
        <source>No contamination</source>
        <translation>No contamination</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Contamination error</source>
        <translation>Contamination error</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <source>Pt</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>X [mm]</source>
        <translation>X [mm]</translation>
    </message>
    <message>
        <source>R [mm]</source>
        <translation>R [mm]</translation>
    </message>
    <message>
        <source>Y [mm]</source>
        <translation>Y [mm]</translation>
    </message>
    <message>
        <source>Th [deg]</source>
        <translation>Th [deg]</translation>
    </message>
</context>
<context>
    <name>DefinitionTexts</name>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel</name>
    <message>
        <source>Protection%1</source>
        <translation>Protection%1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Master/slave</source>
        <translation>Master/slave</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>Multi-Line</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>Multi-Line numeric input</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>Circle numeric input</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Ctrl+Shift+X</source>
        <translation>Ctrl+Shift+X</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
</context>
<context>
    <name>EDMSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>Protection 1 - EDM settings (Enabled)</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>90 ms</source>
        <translation>90 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>300 ms</source>
        <translation>300 ms</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>330 ms</source>
        <translation>330 ms</translation>
    </message>
    <message>
        <source>360 ms</source>
        <translation>360 ms</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings (Enabled)</source>
        <translation>Protection 2 - EDM settings (Enabled)</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings</source>
        <translation>Protection 1 - EDM settings</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings</source>
        <translation>Protection 2 - EDM settings</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>EncoderAngularSpeedTableModel</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Area %1%2</source>
        <translation>Area %1%2</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> - %1</translation>
    </message>
</context>
<context>
    <name>EncoderDiagnosticWidget</name>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>[count/scan]</source>
        <translation>[count/scan]</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <source>Forward(+)</source>
        <translation>Forward(+)</translation>
    </message>
    <message>
        <source>Reverse(-)</source>
        <translation>Reverse(-)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>AGV status</source>
        <translation>AGV status</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Final Velocity</source>
        <translation>Final Velocity</translation>
    </message>
    <message>
        <source>Final Angular Velocity</source>
        <translation>Final Angular Velocity</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Pulse Count</source>
        <translation>Pulse Count</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>EncoderInputSettingWidget</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(Inv)</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(Inv)</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(Inv)</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 patterns</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>Encoder input settings (Enabled)</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warning: Select the velocity such that the required safety distance does not exceed 5m.</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>Warning: Encoder pulses must have the same value as master setting.</translation>
    </message>
    <message>
        <source>Encoder input 1,2 settings</source>
        <translation>Encoder input 1,2 settings</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>Error tolerance</translation>
    </message>
    <message>
        <source>0 - 80 [%]</source>
        <translation>0 - 80 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Right side</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>Encoder1 pulse</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>Encoder2 pulse</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [count/cm]</translation>
    </message>
    <message>
        <source>Min velocity : </source>
        <translation>Min velocity : </translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>Max velocity : </source>
        <translation>Max velocity : </translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Encoder input 3,4 settings</source>
        <translation>Encoder input 3,4 settings</translation>
    </message>
    <message>
        <source>Encoder3 pulse</source>
        <translation>Encoder3 pulse</translation>
    </message>
    <message>
        <source>Encoder4 pulse</source>
        <translation>Encoder4 pulse</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>Input for Encoder3</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>Input for Encoder4</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>Base line</translation>
    </message>
    <message>
        <source>10 - 500 [cm]</source>
        <translation>10 - 500 [cm]</translation>
    </message>
    <message>
        <source>PatternComment</source>
        <translation>PatternComment</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Pattern %1</source>
        <translation>Pattern %1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSetting</name>
    <message>
        <source>Static input</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>Velocity[cm/s]</source>
        <translation>Velocity[cm/s]</translation>
    </message>
    <message>
        <source>Angular Velocity[deg/s]</source>
        <translation>Angular Velocity[deg/s]</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>Encoder1</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>Encoder velocity</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>Encoder2</translation>
    </message>
    <message>
        <source>Encoder3</source>
        <translation>Encoder3</translation>
    </message>
    <message>
        <source>Encoder4</source>
        <translation>Encoder4</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>From velocity [deg/sec]</source>
        <translation>From velocity [deg/sec]</translation>
    </message>
    <message>
        <source>To velocity [deg/sec]</source>
        <translation>To velocity [deg/sec]</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exeeding the list capability</translation>
    </message>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Not Used</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>Static input setting</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>Independent monitoring</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Velocity devided count</source>
        <translation>Velocity devided count</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Angular velocity devided count</source>
        <translation>Angular velocity devided count</translation>
    </message>
    <message>
        <source>AngularVelocityCalculator</source>
        <translation>AngularVelocityCalculator</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>Area %1%2</source>
        <translation>Area %1%2</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>From velocity [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>To velocity [cm/sec]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_MZC</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Communication error.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Check the connection line with the master controller.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Sensor configuration is incomplete.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Reconfigure the sensor.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Input area is out of range.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Check the active area count settings or the area input signals.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normal and inverted area input signals mismatch.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Check the area input signals.</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>Area is not accessible with the current area sequence settings.</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>Check the area sequence settings.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>Encoder velocity exceeds maximum supported velocity.</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>Check the encoder specification.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Encoders disparity exceeds the time limit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Check the encoder and the settings.</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>Area is not set for current encoder velocity.</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>Configure an area for this velocity.</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>Selected static input is marked as un-used.</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>Check the encoder settings.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>Encoder velocity exceeds the maximum defined velocity.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Motor is unstable.</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>Check the environment noise level and mounting.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laser error.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Interfering signals are detected.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Check the environment and remove the interference source.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Operating temperature error.</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>Check the operating temperature specification.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Voltage and current supply error.</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>Check the power supply specification.</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>Sensor reset input error.</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>Check the reset input signal.</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>Communication reset input error.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Object is in close range or contamination on the optical window is present.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Remove the object or clean the optical window.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Mutual interference error.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Change the mounting alignment.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Reset Input activation exceeds the limit.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Check the controller.</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>Distance to the reference object has changed.</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>Check for sensor&apos;s displacement and the absence of reference object.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Optical window is contaminated.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Clean the optical window.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Optical window is removed or contaminated.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Replace or clean the window.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Optical window calibration is incomplete after replacement.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Device is in factory default state.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Configure the device.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RV</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Sensor configuration is incomplete.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Reconfigure the sensor.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Input area is out of range.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Check the active area count settings or the area input signals.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normal and inverted area input signals mismatch.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Check the area input signals.</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>Area is not accessible with the current area sequence settings.</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>Check the area sequence settings.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>Encoder velocity exceeds maximum supported velocity.</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>Check the encoder specification.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Encoders disparity exceeds the time limit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Check the encoder and the settings.</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>Area is not set for current encoder velocity.</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>Configure an area for this velocity.</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>Selected static input is marked as un-used.</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>Check the encoder settings.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>Encoder velocity exceeds the maximum defined velocity.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Motor is unstable.</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>Check the environment noise level and mounting.</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>Communication error between the master and slave units.</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>Check the master/slave connection.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laser error.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Interfering signals are detected.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Check the environment and remove the interference source.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Operating temperature error.</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>Check the operating temperature specification.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Voltage and current supply error.</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>Check the power supply specification.</translation>
    </message>
    <message>
        <source>OSSD current exceeds the specification.</source>
        <translation>OSSD current exceeds the specification.</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>Slave unit 1 is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>Check the error code on slave unit 1.</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>Slave unit 2 is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>Check the error code on slave unit 2.</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>Slave unit 3 is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>Check the error code on slave unit 3.</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>Master unit is reporting error.</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>Check the error code on master unit.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Object is in close range or contamination on the optical window is present.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Remove the object or clean the optical window.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Mutual interference error.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Change the mounting alignment.</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>SD card detection error.</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>Remove the card and try again.</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD(s) diagnostic error.</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>Check the OSSD(s) connection.</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1 error.</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>Check the controlled machine and signal connection.</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2 error.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Reset Input activation exceeds the limit.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Check the controller.</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>Distance to the reference object has changed.</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>Check for sensor&apos;s displacement and the absence of reference object.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Optical window is contaminated.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Clean the optical window.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Optical window is removed or contaminated.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Replace or clean the window.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Optical window calibration is incomplete after replacement.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Device is in factory default state.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Configure the device.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>SD card initialization error.</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>SD card file content error.</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>Check the setting file in the SD card.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RVA</name>
    <message>
        <source>Internal system error.</source>
        <translation>Internal system error.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Manufacturer intervention needed.</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>Encoder is unstable, please check the noise or the connection state of the encoder.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Encoders disparity exceeds the time limit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Check the encoder and the settings.</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>Area input mode differs between master and slave. Please match the settings.</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>Multuple masters are detected in the system, please check the configuration of all devices.</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>Operation mode setting is different on master and slave, please check the device configuration.</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>Area count setting is different on master and slave, please check the device configuration.</translation>
    </message>
    <message>
        <source>Encoder input settingis different on master and slave, please check the device configuration.</source>
        <translation>Encoder input settingis different on master and slave, please check the device configuration.</translation>
    </message>
    <message>
        <source>Input E usage setting is different on master and slave, please check the device configuration.</source>
        <translation>Input E usage setting is different on master and slave, please check the device configuration.</translation>
    </message>
    <message>
        <source>Encoder pattern setting is different on master and slave, please check the device configuration</source>
        <translation>Encoder pattern setting is different on master and slave, please check the device configuration</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Error related to the device configuration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Reconfigure the device.</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>System Error</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>Ethernet Connection</translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Connect to device</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>Disconnect from device</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>Please specify a folder!</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>Log duration before and after
 the Protection output is off</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>Log recording.</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
</context>
<context>
    <name>FileAreaManager</name>
    <message>
        <source>No project file kind opens this file.</source>
        <translation>No project file kind opens this file.</translation>
    </message>
    <message>
        <source>No project file kind saves this file.</source>
        <translation>No project file kind saves this file.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>Enter 7 digits serial number and 8 digits password.</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE settings</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>Device count:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>Target devices:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>Exclude  IP address settings</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>Enter product serial number and 8 digits password.</translation>
    </message>
    <message>
        <source>SD card settings</source>
        <translation>SD card settings</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>The clipboard has records exeeding the list capability</translation>
    </message>
    <message>
        <source>Select SD card</source>
        <translation>Select SD card</translation>
    </message>
    <message>
        <source>SD card settings could not be saved.</source>
        <translation>SD card settings could not be saved.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>FoE settings could not be saved.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Waring1, 2</source>
        <translation>Protection1 + Waring1, 2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>Upside down configuration</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>Auxiliary outputs</translation>
    </message>
    <message>
        <source>Auxiliary output1</source>
        <translation>Auxiliary output1</translation>
    </message>
    <message>
        <source>Auxiliary output2</source>
        <translation>Auxiliary output2</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Use the OSSD output</source>
        <translation>Use the OSSD output</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Area configuration</source>
        <translation>Area configuration</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Rain/Dist filter</source>
        <translation>Rain/Dist filter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Status only</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Full step distance</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>Reset/RES_REQ %1</source>
        <translation>Reset/RES_REQ %1</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>Start / Restart setting</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>Independent setting for master/slave communication error</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE %1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>Master slave settings</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <source>Auxiliary output</source>
        <translation>Auxiliary output</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Reset Request</source>
        <translation>Reset Request</translation>
    </message>
    <message>
        <source>Muting Output</source>
        <translation>Muting Output</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Response Time</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>Use slave outputs</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>From area%1</source>
        <translation>From area%1</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Sensing</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Refer to user&apos;s manual for detail.</translation>
    </message>
    <message>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>It is necessary to use the Interlock function with Master slave function.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
    <message>
        <source>Reset Request1</source>
        <translation>Reset Request1</translation>
    </message>
    <message>
        <source>Reset Request2</source>
        <translation>Reset Request2</translation>
    </message>
    <message>
        <source>Muting Output1</source>
        <translation>Muting Output1</translation>
    </message>
    <message>
        <source>Muting Output2</source>
        <translation>Muting Output2</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE slave address</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>Configuration ID (Complete settings)</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>Configuration ID (Without IP configuration and Date)</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>Size limit : 64 characters </source>
        <translation>Size limit : 64 characters </translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Size limit : 50 characters </source>
        <translation>Size limit : 50 characters </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE slave address</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet information</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
    <message>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>Warning: Settings less than 1 second may affect the network as network traffic might increase.</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
</context>
<context>
    <name>IOTable</name>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(Inv)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(Inv)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(Inv)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(Inv)</translation>
    </message>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(Inv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
</context>
<context>
    <name>IOTableModel</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Status graph</source>
        <translation>Status graph</translation>
    </message>
</context>
<context>
    <name>IPAddressSetting</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP Retransmission time out</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Select File / Create File Version</source>
        <translation>Select File / Create File Version</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Import Model/Version</source>
        <translation>Select Import Model/Version</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>This file is not supported.</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>IOControl</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Area number</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>Error number</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>Pattern number</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Error detail</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Error details</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Protection 1 - Interlock settings (Enabled)</source>
        <translation>Protection 1 - Interlock settings (Enabled)</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 sec</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 sec</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 sec</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 sec</translation>
    </message>
    <message>
        <source>Protection 2 - Interlock settings (Enabled)</source>
        <translation>Protection 2 - Interlock settings (Enabled)</translation>
    </message>
    <message>
        <source>Protection 3 - Interlock settings (Enabled)</source>
        <translation>Protection 3 - Interlock settings (Enabled)</translation>
    </message>
    <message>
        <source>Protection 4 - Interlock settings (Enabled)</source>
        <translation>Protection 4 - Interlock settings (Enabled)</translation>
    </message>
    <message>
        <source>Protection 5 - Interlock settings (Enabled)</source>
        <translation>Protection 5 - Interlock settings (Enabled)</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>Area is confirmed</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <source>--Select area--</source>
        <translation>--Select area--</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>Area %1</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Line numeric input</source>
        <translation>Line numeric input</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>Retrieving the sensor settings from file...</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>Measurement file could not be opened.</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please specify a file!</source>
        <translation>Please specify a file!</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>Start recording to Log file</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>Scan limit:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>Scan count:</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Save measurement file</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>Log File (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>Saving the Sensor settings to file...</translation>
    </message>
    <message>
        <source>File could not be saved.</source>
        <translation>File could not be saved.</translation>
    </message>
    <message>
        <source>%0 scans were saved.</source>
        <translation>%0 scans were saved.</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 scans</translation>
    </message>
    <message>
        <source>%1 scans</source>
        <translation>%1 scans</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>An error occurred when writing to the file.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>An error occurred when reading from the file.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>The file could not be found.</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>The file could not be accessed.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>The file could not be opened.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>&amp;Connections</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation>Sensor initialize</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>toolBar_2</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation>Optical Window Replacement</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation>Initialization(including ethernet setting)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XML file format</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>About Application</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>Wire Connection</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>Device configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>Please reconfigure the device.</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>Open project file or measurement file</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>The application is initializing settings.</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>Initializing sensor settings...</translation>
    </message>
    <message>
        <source>Template file could not be opened.</source>
        <translation>Template file could not be opened.</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>The application is opening file.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Open project file</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>Log replay requires disconnecting from sensor.</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>Do you want to disconnect?</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>Open measurement file</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>This file is not supported.</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>Retrieving the settings from file...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>Project could not be opened.</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Save project file</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>Saving the settings to file...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>Project could not be saved</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <source>The application is transitioning to Start screen.</source>
        <translation>The application is transitioning to Start screen.</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>The application could not connect to the sensor.</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>Reading the reference areas.</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>Reading the protection areas.</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>Reading the warning areas.</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>Reading the muting areas.</translation>
    </message>
    <message>
        <source>The configuration is incomplete!</source>
        <translation>The configuration is incomplete!</translation>
    </message>
    <message>
        <source>Please redo the configuration using USB communication.</source>
        <translation>Please redo the configuration using USB communication.</translation>
    </message>
    <message>
        <source>This sensor does not support Ethernet communication to write settings.</source>
        <translation>This sensor does not support Ethernet communication to write settings.</translation>
    </message>
    <message>
        <source>Disconnects the connection.</source>
        <translation>Disconnects the connection.</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation>Sensor connected</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>Sensor disconnected</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>Sensor is in setting mode.</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>Normal operation will continue with the previous settings if the sensor is disconnected.</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>Communication with sensor failed.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>The sensor is unpluged from the computer.
The application is closing the connection.</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>The application is transitioning to monitor mode.</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>The application is transitioning to edition mode.</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>Do you want to read settings from sensor?</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>The application is quitting.</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>The application is reading settings from sensor.</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>Sensor will be initialized.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>Initializing in factory default state...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>Sensor is initialized.</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>Sensor initialization process failed.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>The connected sensor is not supported.
Please check the sensor sepcification.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>The connected sensor is not supported.</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>This application is not compatible with the connected sensor version.</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>Update the application to the latest version.</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>The application is loading settings from file.</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>Manual for the selected language is missing.</translation>
    </message>
    <message>
        <source>Manual file could not be opened.</source>
        <translation>Manual file could not be opened.</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSetting</name>
    <message>
        <source>Compatibility Mode</source>
        <translation>Compatibility Mode</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <source>Master slave settings (Enabled)</source>
        <translation>Master slave settings (Enabled)</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Compatibility Mode</source>
        <translation>Compatibility Mode</translation>
    </message>
    <message>
        <source>Warning: Settings of the slave units should match with the master unit.</source>
        <translation>Warning: Settings of the slave units should match with the master unit.</translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <source>Target position is out of range.</source>
        <translation>Target position is out of range.</translation>
    </message>
</context>
<context>
    <name>MinMaxSpinBox</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>Event Recorder</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>Muti-Line Numeric Input</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>MultiLineTableModel</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>MutingSettingOnceWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Protection N - Muting Settings(Enabled)</source>
        <translation>Protection N - Muting Settings(Enabled)</translation>
    </message>
    <message>
        <source>Muting input Sequence</source>
        <translation>Muting input Sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>Protection%1</source>
        <translation>Protection%1</translation>
    </message>
    <message>
        <source>Muting Settings</source>
        <translation>Muting Settings</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Enabled)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Disabled)</translation>
    </message>
</context>
<context>
    <name>MutingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>The sensor is unpluged from the computer.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <source>Open Error</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Could not connect to sensor.</source>
        <translation>Could not connect to sensor.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No1</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No4</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No1</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No3</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No4</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <source>Created files</source>
        <translation>Created files</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <source>Failed to create log file.</source>
        <translation>Failed to create log file.</translation>
    </message>
    <message>
        <source>Preparing adjustment</source>
        <translation>Preparing adjustment</translation>
    </message>
    <message>
        <source>Updating adjusted parameters in sensor</source>
        <translation>Updating adjusted parameters in sensor</translation>
    </message>
    <message>
        <source>Checking sensor parameters</source>
        <translation>Checking sensor parameters</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Ending adjustment</source>
        <translation>Ending adjustment</translation>
    </message>
    <message>
        <source>Finished adjustment</source>
        <translation>Finished adjustment</translation>
    </message>
    <message>
        <source>Failed adjustment</source>
        <translation>Failed adjustment</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
    <message>
        <source>Sensor is in lockout state.</source>
        <translation>Sensor is in lockout state.</translation>
    </message>
    <message>
        <source>Can not start adjustment.</source>
        <translation>Can not start adjustment.</translation>
    </message>
</context>
<context>
    <name>OWR_RVSubstrateCheckMachine</name>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>The sensor is unpluged from the computer.</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Failed to obtain parameters.</translation>
    </message>
</context>
<context>
    <name>OWR_ReturnParameterMachine</name>
    <message>
        <source>Failed to write parameter.</source>
        <translation>Failed to write parameter.</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>Disable the master-slave function before the adjustment by this application.</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <source>Restoration file does not exist.</source>
        <translation>Restoration file does not exist.</translation>
    </message>
    <message>
        <source>Failed to read restoration file.</source>
        <translation>Failed to read restoration file.</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <source>Failed to save sensor parameter.</source>
        <translation>Failed to save sensor parameter.</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Adjusted parameters are illegal.</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Calibration failed. Please try again.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>If it fails repeatedly, contact the help desk.</translation>
    </message>
    <message>
        <source>Failed to write parameter.</source>
        <translation>Failed to write parameter.</translation>
    </message>
</context>
<context>
    <name>OfflineConfigurationReader</name>
    <message>
        <source>Select SD card</source>
        <translation>Select SD card</translation>
    </message>
    <message>
        <source>SD Card File</source>
        <translation>SD Card File</translation>
    </message>
    <message>
        <source>SD card settings could not be opened.</source>
        <translation>SD card settings could not be opened.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>FoE settings could not be opened.</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>Retrieving the settings from file...</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>Time remaining: Calculating...</translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 hour </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 min </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 sec</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>Time remaining: About </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <source>Optical Window Replacement</source>
        <translation>Optical Window Replacement</translation>
    </message>
    <message>
        <source>Folder for saving restoration files</source>
        <translation>Folder for saving restoration files</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・Replace the new optical window at clean environment.&lt;/p&gt;&lt;p&gt;・Disable the master-slave function during the adjustment by this application.&lt;/p&gt;&lt;p&gt;・This application does not work when “CF” is displayed on the 7-segment display of KRM.&lt;/p&gt;&lt;p&gt; Refer to the troubleshooting for the error number.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・Replace the new optical window at clean environment.&lt;/p&gt;&lt;p&gt;・Disable the master-slave function during the adjustment by this application.&lt;/p&gt;&lt;p&gt;・This application does not work when “CF” is displayed on the 7-segment display of KRM.&lt;/p&gt;&lt;p&gt; Refer to the troubleshooting for the error number.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start
Calibration</source>
        <translation>Start
Calibration</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Was not able to create restoration  files.</source>
        <translation>Was not able to create restoration  files.</translation>
    </message>
    <message>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>Save location of restoration files must be writable folder.</translation>
    </message>
    <message>
        <source>Select Path Error</source>
        <translation>Select Path Error</translation>
    </message>
    <message>
        <source>Folder not selected.</source>
        <translation>Folder not selected.</translation>
    </message>
    <message>
        <source>Folder not exists.</source>
        <translation>Folder not exists.</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Start Calibration</translation>
    </message>
    <message>
        <source>Adjustment has been completed.</source>
        <translation>Adjustment has been completed.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>Password not correct !</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>Enter 8 digit password.</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>Retype</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>Enter 8 digit password to log-in.</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>Password not correct!</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>Key-in the new password, and retype the password to confirm.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>Password is empty.</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>Password needs 8 characters.</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>Password and confirmation do not match.</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>Report File</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>Plot Area</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>Protection3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>Protection4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>Protection5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>Mouse position</translation>
    </message>
    <message>
        <source>X : --</source>
        <translation>X : --</translation>
    </message>
    <message>
        <source>Y : --</source>
        <translation>Y : --</translation>
    </message>
    <message>
        <source>Radius : --</source>
        <translation>Radius : --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>Angle : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>Step : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>Canvas rotation</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>Canvas flip</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom fit</source>
        <translation>Zoom fit</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>Save canvas image</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>Image File (*.png)</translation>
    </message>
    <message>
        <source>The canvas image could not be saved as &quot;%1&quot;.</source>
        <translation>The canvas image could not be saved as &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ChangeColor</source>
        <translation>ChangeColor</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>DeadZoneVisibility</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Zone View</source>
        <translation>Zone View</translation>
    </message>
    <message>
        <source>Detection highlight</source>
        <translation>Detection highlight</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Error detected</translation>
    </message>
</context>
<context>
    <name>ProjectAreaSections</name>
    <message>
        <source>The areas of the file are damaged: area number %1 is beyond the last area %2.</source>
        <translation>The areas of the file are damaged: area number %1 is beyond the last area %2.</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <source>The %1 of encoder pattern %2 cannot be stored in a project file as it is.</source>
        <translation>The %1 of encoder pattern %2 cannot be stored in a project file as it is.</translation>
    </message>
</context>
<context>
    <name>ProjectLineWriter</name>
    <message>
        <source>&quot;%1&quot; holds characters that a project file cannot store; use Latin-1 characters only.</source>
        <translation>&quot;%1&quot; holds characters that a project file cannot store; use Latin-1 characters only.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which a project file cannot store.</source>
        <translation>&quot;%1&quot; holds %2, which a project file cannot store.</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[sec]</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>Use EtherCAT communication</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Use hardware IO</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>Manual / Auto</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>Manual / Manual</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>Auto / Auto</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Window contamination error</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Window contamination warning</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronous signal</translation>
    </message>
    <message>
        <source>MUTING1 - MUTING2</source>
        <translation>MUTING1 - MUTING2</translation>
    </message>
    <message>
        <source>MUTING2 - MUTING1</source>
        <translation>MUTING2 - MUTING1</translation>
    </message>
    <message>
        <source>MUTING3 - MUTING4</source>
        <translation>MUTING3 - MUTING4</translation>
    </message>
    <message>
        <source>MUTING4 - MUTING3</source>
        <translation>MUTING4 - MUTING3</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%0 [ms]</source>
        <translation>%0 [ms]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>Safety Laser Scanner</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>Settings Report</translation>
    </message>
    <message>
        <source>Sensor Report</source>
        <translation>Sensor Report</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Area sequence</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master slave</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder input</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Reference monitor settings</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>Error logs</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>Detection logs</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>No detection logs</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>Slave %1</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Status only</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Full step distance</translation>
    </message>
    <message>
        <source>Application information</source>
        <translation>Application information</translation>
    </message>
    <message>
        <source>Application name</source>
        <translation>Application name</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Application version</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet connection</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>Without IP configuration and Date</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Product identity</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>Configuration ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>Complete settings</translation>
    </message>
    <message>
        <source>Sensor infomation</source>
        <translation>Sensor infomation</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Ethernet infomation</source>
        <translation>Ethernet infomation</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min detection width</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM settings</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Interlock settings</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting settings</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Area sequence settings</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>Master slave settings</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder input settings</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>Start / Restart setting</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting input sequence</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Time interval between inputs</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximum muting period</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximum override period</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>From areas</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>To areas</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>From
Area %0</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Current device</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>Use slave outputs</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Slave count</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Area%0</source>
        <translation>Area%0</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Area comment</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[count/cm]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>Encoder 3/4 use</source>
        <translation>Encoder 3/4 use</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>Encoder 1/2</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>Right side encoder</translation>
    </message>
    <message>
        <source>Encoder 1/2 settings</source>
        <translation>Encoder 1/2 settings</translation>
    </message>
    <message>
        <source>Encoder1 pulse count</source>
        <translation>Encoder1 pulse count</translation>
    </message>
    <message>
        <source>Encoder2 pulse count</source>
        <translation>Encoder2 pulse count</translation>
    </message>
    <message>
        <source>Encoder 3/4 settings</source>
        <translation>Encoder 3/4 settings</translation>
    </message>
    <message>
        <source>Encoder3 pulse count</source>
        <translation>Encoder3 pulse count</translation>
    </message>
    <message>
        <source>Encoder4 pulse count</source>
        <translation>Encoder4 pulse count</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>Input for Encoder3</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>Input for Encoder4</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>Base line</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern select</source>
        <translation>Pattern select</translation>
    </message>
    <message>
        <source>Use type</source>
        <translation>Use type</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Pattern comment</translation>
    </message>
    <message>
        <source>Not use</source>
        <translation>Not use</translation>
    </message>
    <message>
        <source>Static use</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Encoder use</source>
        <translation>Encoder use</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Selected area</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser off mode</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7 segment display</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan skip count</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Without the date</source>
        <translation>Without the date</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>Auxiliary Output1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>Auxiliary Output2</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>Independent setting for master/slave communication error</translation>
    </message>
    <message>
        <source>StaticUse</source>
        <translation>Static input</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Independent check</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE slave address</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>deg/s</source>
        <translation>deg/s</translation>
    </message>
    <message>
        <source>cm/s</source>
        <translation>cm/sec</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>RVA_SelectAreaComboBox</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>ReferenceMonitorSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reference monitor settings (Enabled)</source>
        <translation>Reference monitor settings (Enabled)</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100 - 10000 [mm]</source>
        <translation>100 - 10000 [mm]</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Please note that response time will change to the operating area response time when Off response time is selected.</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Response time setting x %1</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Scan skip count %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Response time of the device will change with the scan skip count setting.</translation>
    </message>
    <message>
        <source>2.5 m</source>
        <translation>2.5 m</translation>
    </message>
    <message>
        <source>5.3 m</source>
        <translation>5.3 m</translation>
    </message>
    <message>
        <source>2.1 m</source>
        <translation>2.1 m</translation>
    </message>
    <message>
        <source>3.3 m</source>
        <translation>3.3 m</translation>
    </message>
    <message>
        <source>2.8 m</source>
        <translation>2.8 m</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>Unsupported characters copied in the system clipboard are reset to 0.</translation>
    </message>
</context>
<context>
    <name>RegionViewForm</name>
    <message>
        <source>Region Settings</source>
        <translation>Region Settings</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Rain / Dust Filter</source>
        <translation>Rain / Dust Filter</translation>
    </message>
    <message>
        <source>Min Detection</source>
        <translation>Min Detection</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>100-10000 mm</source>
        <translation>100-10000 mm</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Off response time</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Controls XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Controls Polar</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teaching</translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeBaseEncoder</name>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[deg/sec]</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Velocity monitoring</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>From velocity</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>To velocity</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Angular velocity monitoring</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>Project report</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>Error report</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>Detection log report</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Recent error is shown at the end of the list.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Errors from power on</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Errors before power on</translation>
    </message>
    <message>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Detection/Error log is not available via Ethernet communication</translation>
    </message>
    <message>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Log deletion is not available for Ethernet communication</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>Sensor couldn&apos;t read the error log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>Sensor couldn&apos;t clear the error log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>Sensor couldn&apos;t read the detection log.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>Sensor couldn&apos;t clear the detection log.</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Save project report</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Report File (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>Report file was saved.</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>Report file could not be saved.</translation>
    </message>
</context>
<context>
    <name>RwmProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>RwmkProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
</context>
<context>
    <name>RwmktProjectManager</name>
    <message>
        <source>SD card File</source>
        <translation>SD card File</translation>
    </message>
</context>
<context>
    <name>RwtProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoE File</translation>
    </message>
    <message>
        <source>SD card File</source>
        <translation>SD card File</translation>
    </message>
</context>
<context>
    <name>SafetyCatProjectReport</name>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>Protection3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>Protection4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>Protection5</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Reference area</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>The file holds a line longer than %1 MiB; it is not read further.</translation>
    </message>
</context>
<context>
    <name>SafetyProjectFile05</name>
    <message>
        <source>The file is larger than any project file (%1 MiB at most); it is not read.</source>
        <translation>The file is larger than any project file (%1 MiB at most); it is not read.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>The file could not be saved: %1</translation>
    </message>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>The file holds a line longer than %1 MiB; it is not read further.</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_0</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Protection1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Protection2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min distance</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_3</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>No Errors</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>Area %0%1</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <source>Fixed Input Mode</source>
        <translation>Fixed Input Mode</translation>
    </message>
    <message>
        <source>Pair Input Mode</source>
        <translation>Pair Input Mode</translation>
    </message>
    <message>
        <source>Area Input Mode</source>
        <translation>Area Input Mode</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Sensing settings</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>Minimum detection width</translation>
    </message>
    <message>
        <source>Max protection distance: 2.1 m</source>
        <translation>Max protection distance: 2.1 m</translation>
    </message>
    <message>
        <source>Area input mode</source>
        <translation>Area input mode</translation>
    </message>
    <message>
        <source>Pair input mode</source>
        <translation>Pair input mode</translation>
    </message>
    <message>
        <source>Fixed input mode</source>
        <translation>Fixed input mode</translation>
    </message>
    <message>
        <source>Valid Input  Signals</source>
        <translation>Valid Input  Signals</translation>
    </message>
    <message>
        <source>Fixed(ON) Input Signals</source>
        <translation>Fixed(ON) Input Signals</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Active areas</translation>
    </message>
    <message>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>Warning: Active areas of the master unit should
 match with all the salve units.</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Area input delay</translation>
    </message>
    <message>
        <source>30 ms</source>
        <translation>30 ms</translation>
    </message>
    <message>
        <source>120 ms</source>
        <translation>120 ms</translation>
    </message>
    <message>
        <source>270 ms</source>
        <translation>270 ms</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>Laser off mode (Disabled)</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Protection1 + Warning1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Protection1, 2</translation>
    </message>
    <message>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>Warning: Operation mode of the master unit should
 match with all the slave units.</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>Upside down configuration (Disabled)</translation>
    </message>
    <message>
        <source>Auxiliary Outputs</source>
        <translation>Auxiliary Outputs</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>Auxiliary Output1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>Auxiliary Output2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Contamination warning</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP settings</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>On request</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Target mode</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>Status only (XR00)</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>Status + Distance (AR02)</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>Status + Distance + Intensity (AR04)</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>Status + Full step distance (AR07)</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Interlock</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Reference monitor</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>Laser off mode (Enabled)</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>Upside down configuration (Enabled)</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max protection distance</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Ethernet information is invalid.</source>
        <translation>Ethernet information is invalid.</translation>
    </message>
    <message>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>Ethernet information should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>Hints:</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>Each field should not contain &quot;0.0.0.0&quot;.</translation>
    </message>
    <message>
        <source>Subnet mask has to be contiguous.</source>
        <translation>Subnet mask has to be contiguous.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP address and default gateway should be distinct.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP address and default gateway should be in the same local network.</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP setting is invalid.</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>UDP setting should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>Area sequence setting is incomplete.</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>Area sequence must be configured with at least one checkmark in each row.</translation>
    </message>
    <message>
        <source>Please check the configuration.</source>
        <translation>Please check the configuration.</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>Encoder input setting is incomplete.</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Please assign area so that no area is used more than once.</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Encoder input must be configured with at least one encoder input pattern.</translation>
    </message>
    <message>
        <source>At least one area must be set for encoder input settings.</source>
        <translation>At least one area must be set for encoder input settings.</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -10 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Select velocity value outside of range from -9 to 9 [cm/sec].</translation>
    </message>
    <message>
        <source>Encoders 3 and 4 should be set up different input.</source>
        <translation>Encoders 3 and 4 should be set up different input.</translation>
    </message>
    <message>
        <source>With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns.</source>
        <translation>With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns.</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>Area configuration is incomplete.</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>All areas should be properly configured before proceeding to next step.</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>All active protection areas should be properly configured.</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>Sections of Protection should be at least 1.75deg.</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>Sections of Warning should be at least 1.75deg or none.</translation>
    </message>
    <message>
        <source>Area must be set outside detection capability limited area.</source>
        <translation>Area must be set outside detection capability limited area.</translation>
    </message>
    <message>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</translation>
    </message>
    <message>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>Contour of the area will appear blocky and the area shape may be different than the intended area.</translation>
    </message>
    <message>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>Verify areas carefully before writing to the sensor.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>The connected sensor does not support the current setting.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>The file does not support the current setting.</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>Changing Password succeeded.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>Transmission will be started.</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>Verification is not complete for all areas.</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>Save will be started.</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>Transmission failed.</translation>
    </message>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>Transmission failed while starting communication.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>Transmission failed while configuring the functional settings.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>Transmission failed while configuring the reference area.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>Transmission failed while configuring the protection areas.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>Transmission failed while configuring the warning areas.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>Transmission failed while configuring the muting areas.</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>Transmission failed while finishing communication.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Please restart the sensor.</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>Sensor information</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>Sensor status</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD card status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>Disconnection state</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>Connected state</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>Detection table</translation>
    </message>
    <message>
        <source>Log table</source>
        <translation>Log table</translation>
    </message>
    <message>
        <source>Plot Panel</source>
        <translation>Plot Panel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Reading the settings from sensor...</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Laser off</translation>
    </message>
    <message>
        <source>X : %1[mm]</source>
        <translation>X : %1[mm]</translation>
    </message>
    <message>
        <source>Y : %1[mm]</source>
        <translation>Y : %1[mm]</translation>
    </message>
    <message>
        <source>Radius : %1[mm]</source>
        <translation>Radius : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>Angle : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Step : %1</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>Min Ver</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supported</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>Initiating the transmission process...</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>Transmission process initiated.</translation>
    </message>
    <message>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>Transmitting and verifying funtional settings...</translation>
    </message>
    <message>
        <source>Fuctional settings transmission completed.</source>
        <translation>Fuctional settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>Transmitting and verifying reference area...</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>Reference area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>Transmitting and verifying protection areas...</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>Protection area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>Transmitting and verifying warning areas...</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>Warning area settings transmission completed.</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>Transmitting and verifying  muting areas...</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>Muting area settings transmission completed.</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>Completing the transmission process.</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>Transmission process completed.</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>Restarting the sensor. Please wait.</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>Sensor is restarted.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Progress: </translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>Sensor restart was suspended.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Transmission succeeded.</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- press rescan --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>Serial Connection</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>Disconnect device</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>Invalid setting block found.</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>Invalid setting block name[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Square numeric input</source>
        <translation>Square numeric input</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Dimention</source>
        <translation>Dimention</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>Template file</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>Open project file 
or measurement file</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>Wire connection</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Color name</translation>
    </message>
    <message>
        <source>Brown: +24V DC: Power</source>
        <translation>Brown: +24V DC: Power</translation>
    </message>
    <message>
        <source>Blue: 0V DC: Power</source>
        <translation>Blue: 0V DC: Power</translation>
    </message>
    <message>
        <source>Red: OSSD1: Output</source>
        <translation>Red: OSSD1: Output</translation>
    </message>
    <message>
        <source>Yellow: OSSD2: Output</source>
        <translation>Yellow: OSSD2: Output</translation>
    </message>
    <message>
        <source>Red/Black: WARNING1/OSSD3: Output</source>
        <translation>Red/Black: WARNING1/OSSD3: Output</translation>
    </message>
    <message>
        <source>Yellow/Black: WARNING2/OSSD4: Output</source>
        <translation>Yellow/Black: WARNING2/OSSD4: Output</translation>
    </message>
    <message>
        <source>Purple: IN_A: Input</source>
        <translation>Purple: IN_A: Input</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3: Input</source>
        <translation>Gray: IN_B/MUTING3: Input</translation>
    </message>
    <message>
        <source>White: IN_C/OVERRIDE1/ENC1_A: Input</source>
        <translation>White: IN_C/OVERRIDE1/ENC1_A: Input</translation>
    </message>
    <message>
        <source>Pink: IN_D/MUTING1/ENC1_B: Input</source>
        <translation>Pink: IN_D/MUTING1/ENC1_B: Input</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1: Input</source>
        <translation>Green: IN_E/EDM1: Input</translation>
    </message>
    <message>
        <source>Purple/Black: IN_A(Inv): Input</source>
        <translation>Purple/Black: IN_A(Inv): Input</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4: Input</source>
        <translation>Gray/Black: IN_B(Inv)/MUTING4: Input</translation>
    </message>
    <message>
        <source>White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input</source>
        <translation>White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input</translation>
    </message>
    <message>
        <source>Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input</source>
        <translation>Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2: Input</source>
        <translation>Green/Black: IN_E(Inv)/EDM2: Input</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1: Input</source>
        <translation>Yellow/Green: RESET1: Input</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2: Input</source>
        <translation>Yellow/Blue: RESET2: Input</translation>
    </message>
    <message>
        <source>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output</source>
        <translation>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output</translation>
    </message>
    <message>
        <source>Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output</source>
        <translation>Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output</translation>
    </message>
    <message>
        <source>White/Blue: RS485+: Input/Output</source>
        <translation>White/Blue: RS485+: Input/Output</translation>
    </message>
    <message>
        <source>White/Red: RS485-: Input/Output</source>
        <translation>White/Red: RS485-: Input/Output</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input</source>
        <translation>Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1/ENC3_A/ENC4_A: Input</source>
        <translation>Green: IN_E/EDM1/ENC3_A/ENC4_A: Input</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input</source>
        <translation>Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input</source>
        <translation>Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1/ENC3_A/ENC4_A: Input</source>
        <translation>Yellow/Green: RESET1/ENC3_A/ENC4_A: Input</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input</source>
        <translation>Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>Save wire connection diagram</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Show single page</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Show facing pages</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Show overview of all pages</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>XML File</source>
        <translation>XML File</translation>
    </message>
</context>
</TS>
