<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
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
        <translation>正在连接传感器...</translation>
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
        <translation>打开</translation>
    </message>
    <message>
        <source>Select File / Create File Version</source>
        <translation>选择文件 / 文件版本</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Import Model/Version</source>
        <translation>选择导入型号/版本</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>不支持此文件。</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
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
        <translation>新建...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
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
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改?</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>应用程序正在初始化设置。</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>正在初始化传感器设置...</translation>
    </message>
    <message>
        <source>Template file could not be opened.</source>
        <translation>无法打开模板文件。</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>应用程序正在打开文件。</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>打开项目文件</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>日志回放需要断开与传感器的连接。</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>是否断开连接?</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>打开测量文件</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation type="unfinished">不支持此文件。</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>正在从文件读取设置...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>无法打开项目。</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>保存项目文件</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>正在将设置保存到文件...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>无法保存项目</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>文件不支持当前设置。</translation>
    </message>
    <message>
        <source>The application is transitioning to Start screen.</source>
        <translation>应用程序正在转到开始画面。</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>应用程序无法连接到传感器。</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>正在读取参考区域。</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>正在读取保护区域。</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>正在读取警告区域。</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>正在读取屏蔽区域。</translation>
    </message>
    <message>
        <source>The configuration is incomplete!</source>
        <translation>配置不完整！</translation>
    </message>
    <message>
        <source>Please redo the configuration using USB communication.</source>
        <translation>请使用USB通信重新进行配置。</translation>
    </message>
    <message>
        <source>This sensor does not support Ethernet communication to write settings.</source>
        <translation>此传感器不支持通过以太网通信写入设置。</translation>
    </message>
    <message>
        <source>Disconnects the connection.</source>
        <translation>将断开连接。</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation>传感器已连接</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>传感器已断开</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>传感器处于设置模式。</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>如果断开传感器，将以之前的设置继续正常运行。</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>与传感器的通信失败。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>请重新启动传感器。</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>传感器已从计算机上拔出。
应用程序正在关闭连接。</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>应用程序正在切换到监视模式。</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>应用程序正在切换到编辑模式。</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>是否从传感器读取设置？</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>应用程序正在退出。</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>应用程序正在从传感器读取设置。</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>将初始化传感器。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>正在初始化为出厂默认状态...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>传感器已初始化。</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>传感器初始化失败。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>不支持所连接的传感器。
请检查传感器规格。</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>不支持所连接的传感器。</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>此应用程序与所连接传感器的版本不兼容。</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>请将应用程序更新到最新版本。</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>缺少所选语言的手册。</translation>
    </message>
    <message>
        <source>Manual file could not be opened.</source>
        <translation>无法打开手册文件。</translation>
    </message>
</context>
<context>
    <name>ModeSelection</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">表单</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>诊断</translation>
    </message>
</context>
<context>
    <name>OfflineConfigurationReader</name>
    <message>
        <source>Select SD card</source>
        <translation>选择SD卡</translation>
    </message>
    <message>
        <source>SD Card File</source>
        <translation>SD卡文件</translation>
    </message>
    <message>
        <source>SD card settings could not be opened.</source>
        <translation>无法打开SD卡设置。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>无法打开FoE设置。</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>正在从文件读取设置...</translation>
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
        <translation>取消</translation>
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
        <translation>密码</translation>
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
        <translation>再次输入</translation>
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
        <translation>日期</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>安全激光扫描仪</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>设置报告</translation>
    </message>
    <message>
        <source>Sensor Report</source>
        <translation>传感器报告</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>应用程序信息</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>联锁</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>区域顺序</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>主从</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>参考监视设置</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>参考区域</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新的错误显示在列表末尾。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>上电后的错误</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>上电前的错误</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>检测日志</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>起始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>结束速度</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度监视</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>对于出入防护(垂直)应用,应在两侧配置参考段,以便容易检测到位移。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>传感器信息</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>传感器状态</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD卡状态</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>断开状态</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>已连接状态</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>检测表</translation>
    </message>
    <message>
        <source>Log table</source>
        <translation>日志表</translation>
    </message>
    <message>
        <source>Plot Panel</source>
        <translation>绘图面板</translation>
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
        <translation type="unfinished">导入</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支持</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>打开项目文件
或测量文件</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>接线</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>输出PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Brown: +24V DC: Power</source>
        <translation>棕: +24V DC: 电源</translation>
    </message>
    <message>
        <source>Blue: 0V DC: Power</source>
        <translation>蓝: 0V DC: 电源</translation>
    </message>
    <message>
        <source>Red: OSSD1: Output</source>
        <translation>红: OSSD1: 输出</translation>
    </message>
    <message>
        <source>Yellow: OSSD2: Output</source>
        <translation>黄: OSSD2: 输出</translation>
    </message>
    <message>
        <source>Red/Black: WARNING1/OSSD3: Output</source>
        <translation>红/黑: WARNING1/OSSD3: 输出</translation>
    </message>
    <message>
        <source>Yellow/Black: WARNING2/OSSD4: Output</source>
        <translation>黄/黑: WARNING2/OSSD4: 输出</translation>
    </message>
    <message>
        <source>Purple: IN_A: Input</source>
        <translation>紫: IN_A: 输入</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3: Input</source>
        <translation>灰: IN_B/MUTING3: 输入</translation>
    </message>
    <message>
        <source>White: IN_C/OVERRIDE1/ENC1_A: Input</source>
        <translation>白: IN_C/OVERRIDE1/ENC1_A: 输入</translation>
    </message>
    <message>
        <source>Pink: IN_D/MUTING1/ENC1_B: Input</source>
        <translation>粉红: IN_D/MUTING1/ENC1_B: 输入</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1: Input</source>
        <translation>绿: IN_E/EDM1: 输入</translation>
    </message>
    <message>
        <source>Purple/Black: IN_A(Inv): Input</source>
        <translation>紫/黑: IN_A(Inv): 输入</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4: Input</source>
        <translation>灰/黑: IN_B(Inv)/MUTING4: 输入</translation>
    </message>
    <message>
        <source>White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input</source>
        <translation>白/黑: IN_C(Inv)/OVERRIDE2/ENC2_A: 输入</translation>
    </message>
    <message>
        <source>Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input</source>
        <translation>粉红/黑: IN_D(Inv)/MUTING2/ENC2_B: 输入</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2: Input</source>
        <translation>绿/黑: IN_E(Inv)/EDM2: 输入</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1: Input</source>
        <translation>黄/绿: RESET1: 输入</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2: Input</source>
        <translation>黄/蓝: RESET2: 输入</translation>
    </message>
    <message>
        <source>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output</source>
        <translation>橙: RES_REQ1/MUT_OUT1/AUX_OUT1: 输出</translation>
    </message>
    <message>
        <source>Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output</source>
        <translation>橙/黑: RES_REQ2/MUT_OUT2/AUX_OUT2: 输出</translation>
    </message>
    <message>
        <source>White/Blue: RS485+: Input/Output</source>
        <translation>白/蓝: RS485+: 输入/输出</translation>
    </message>
    <message>
        <source>White/Red: RS485-: Input/Output</source>
        <translation>白/红: RS485-: 输入/输出</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input</source>
        <translation>灰: IN_B/MUTING3/ENC3_A/ENC4_A: 输入</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1/ENC3_A/ENC4_A: Input</source>
        <translation>绿: IN_E/EDM1/ENC3_A/ENC4_A: 输入</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input</source>
        <translation>灰/黑: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: 输入</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input</source>
        <translation>绿/黑: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: 输入</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1/ENC3_A/ENC4_A: Input</source>
        <translation>黄/绿: RESET1/ENC3_A/ENC4_A: 输入</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input</source>
        <translation>黄/蓝: RESET2/ENC3_B/ENC4_B: 输入</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>保存接线图</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>显示单页</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>显示对页</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>显示所有页面概览</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
</TS>
