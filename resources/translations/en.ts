<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File / Create File Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Import Model/Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is transitioning to Start screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration is incomplete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please redo the configuration using USB communication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sensor does not support Ethernet communication to write settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnects the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineConfigurationReader</name>
    <message>
        <source>Select SD card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD card settings could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportVariableTalbeBaseEncoder</name>
    <message>
        <source>[cm/sec]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown: +24V DC: Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue: 0V DC: Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red: OSSD1: Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow: OSSD2: Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/Black: WARNING1/OSSD3: Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow/Black: WARNING2/OSSD4: Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple: IN_A: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White: IN_C/OVERRIDE1/ENC1_A: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink: IN_D/MUTING1/ENC1_B: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple/Black: IN_A(Inv): Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White/Blue: RS485+: Input/Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White/Red: RS485-: Input/Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1/ENC3_A/ENC4_A: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1/ENC3_A/ENC4_A: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
