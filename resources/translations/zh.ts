<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>关于本应用程序</translation>
    </message>
    <message>
        <source>by</source>
        <translation>开发商:</translation>
    </message>
    <message>
        <source> (Rev </source>
        <translation> (修订版 </translation>
    </message>
</context>
<context>
    <name>AbstractAreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>区域有错误</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>区域已更改</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>运行模式已更改为保护1 + 警告1、2，主从功能已禁用。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小检测宽度已更改为70mm。</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>激光关闭模式已禁用。</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>倒置安装配置已禁用。</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>编码器输入功能的误差容限已更改为45%。</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>不支持输入E启用设置，8种模式配置已禁用。</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>不支持的编码器速度已重置为默认值。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>最小检测宽度已更改为150mm。</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>参考监视功能的响应时间已更改为1秒。</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>以太网信息已重置为默认值。</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>编码器输入功能已禁用。</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>辅助输出功能已禁用。</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>主/从通信错误的独立设置已禁用。</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>独立检查功能已禁用。</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>运行模式已更改为保护1 + 警告1、2，编码器输入功能已禁用。</translation>
    </message>
    <message>
        <source>Use Encoder Input3,4 is disabled.</source>
        <translation>使用编码器输入3、4已禁用。</translation>
    </message>
    <message>
        <source>Rain/Dist filter is disabled.</source>
        <translation>雨/尘过滤器已禁用。</translation>
    </message>
    <message>
        <source>EDM is disabled.</source>
        <translation>EDM已禁用。</translation>
    </message>
    <message>
        <source>RV compatible mode is disabled.</source>
        <translation>RV兼容模式已禁用。</translation>
    </message>
    <message>
        <source>Fixed input mode is disabled.</source>
        <translation>固定输入模式已禁用。</translation>
    </message>
    <message>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>TCP重传初始时间已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported EDM delay is reset to default.</source>
        <translation>不支持的EDM延迟时间已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported area input delay is reset to default.</source>
        <translation>不支持的区域输入延迟已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported interlock delay is reset to default.</source>
        <translation>不支持的联锁延迟时间已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>不支持的扫描跳过次数已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported encoder pattern use type is reset to default.</source>
        <translation>不支持的编码器模式使用类型已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported muting setting is reset to default.</source>
        <translation>不支持的屏蔽设置已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported start/restart mode is reset to default.</source>
        <translation>不支持的启动/重启模式已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported master slave setting is reset to default.</source>
        <translation>不支持的主从设置已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported minimum detection width is reset to default.</source>
        <translation>不支持的最小检测宽度已重置为默认值。</translation>
    </message>
    <message>
        <source>Regions of the areas are modified to the current operation mode.</source>
        <translation>各区域的检测区域已按当前运行模式更改。</translation>
    </message>
    <message>
        <source>Unsupported FSoE slave address is reset to default.</source>
        <translation>不支持的FSoE从站地址已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported reference monitor tolerance is reset to default.</source>
        <translation>不支持的参考监视容差已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported encoder input setting is reset to default.</source>
        <translation>不支持的编码器输入设置已重置为默认值。</translation>
    </message>
    <message>
        <source>Active area count is modified to the number of areas in the file.</source>
        <translation>有效区域数已更改为文件中的区域数。</translation>
    </message>
    <message>
        <source>Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.</source>
        <translation>有效区域数已减少为当前设置的最大值；超出的区域已被删除。</translation>
    </message>
</context>
<context>
    <name>AbstractFunctionReportSettingWidget</name>
    <message>
        <source>Enabled</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>无效</translation>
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
        <translation>编码器 1/2</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>编码器 3/4</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>模式数</translation>
    </message>
    <message>
        <source>Encoder3,4 use</source>
        <translation>使用编码器3,4</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>右侧编码器</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[计数/cm]</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Encoder 1 pulse count</source>
        <translation>编码器1脉冲数</translation>
    </message>
    <message>
        <source>Encoder 2 pulse count</source>
        <translation>编码器2脉冲数</translation>
    </message>
    <message>
        <source>Encoder 3 pulse count</source>
        <translation>编码器3脉冲数</translation>
    </message>
    <message>
        <source>Encoder 4 pulse count</source>
        <translation>编码器4脉冲数</translation>
    </message>
    <message>
        <source>Input for Encoder 3</source>
        <translation>编码器3的输入</translation>
    </message>
    <message>
        <source>Input for Encoder 4</source>
        <translation>编码器4的输入</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV宽度</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>模式类型</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>模式注释</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立检查</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度监视</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Velocity Range</source>
        <translation>速度范围</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <source>Left
Encoder
Speed</source>
        <translation>左
编码器
速度</translation>
    </message>
    <message>
        <source>Right
Encoder
Speed</source>
        <translation>右
编码器
速度</translation>
    </message>
    <message>
        <source>Angular Velocity Calculator</source>
        <translation>角速度计算器</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>[cm / sec]</source>
        <translation>[cm / 秒]</translation>
    </message>
    <message>
        <source>[deg / sec]</source>
        <translation>[度 / 秒]</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>-2000 - 2000  [cm / sec]</source>
        <translation>-2000 - 2000  [cm / 秒]</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV宽度</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Encoder 1, 2 Velocity</source>
        <translation>编码器1, 2 速度</translation>
    </message>
    <message>
        <source>Encoder 3, 4 Velocity</source>
        <translation>编码器3, 4 速度</translation>
    </message>
    <message>
        <source>Area %0</source>
        <translation>区域%0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>重做更改</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>复制当前区域</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>剪切当前区域</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>粘贴到当前区域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>删除当前区域</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>删除所有区域</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域数</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Area Input Pattern</source>
        <translation>区域输入模式</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>已从区域注释中删除不支持的字符。</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>扫描跳过次数功能已禁用。</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>不支持的扫描跳过次数已重置为默认值。</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>不支持的响应时间已重置为最接近的值。</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>最小检测宽度已改为70mm。</translation>
    </message>
    <message>
        <source>Active area count is insufficient.</source>
        <translation>有效区域数不足。</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>区域配置无效。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>文件不支持当前设置。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>不支持该XML文件格式。</translation>
    </message>
    <message>
        <source>XML file could not be imported.</source>
        <translation>无法导入XML文件。</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>请检查文件内容。</translation>
    </message>
    <message>
        <source>XML file could not be exported.</source>
        <translation>无法导出XML文件。</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>XML文件已成功导入。</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>继续之前请核对导入的数据。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>找不到该文件。</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(反相)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(反相)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C(Inv)</source>
        <translation>C(反相)</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D(Inv)</source>
        <translation>D(反相)</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(反相)</translation>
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
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>步 : %1</translation>
    </message>
</context>
<context>
    <name>AreaObject</name>
    <message>
        <source>Laser OFF</source>
        <translation>激光关闭</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>无区域</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>激光关闭</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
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
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>OFF响应时间</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>区域注释</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <source>Rain filter</source>
        <translation>雨滤波器</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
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
        <translation>未使用的屏蔽</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>XML File</source>
        <translation>XML文件</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>保存XML文件</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>打开XML文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>区域序列设置 (已启用)</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>选择所有组合</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>至区域</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>从区域%1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>区域有错误</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>区域有效</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Teaching Control</source>
        <translation>示教控制</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>显示所有点</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>示教应用于整个视野</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>控制点 XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>控制点 极坐标</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>区域设置</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>区域注释:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>长度限制: 64个字符</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>扫描跳过次数:</translation>
    </message>
    <message>
        <source>Regions</source>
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
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>盲区可见性</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Load from SD card</source>
        <translation>从SD卡加载</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>详细功能</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Save to SD card</source>
        <translation>保存到SD卡</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>从传感器读取</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>发送到传感器</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>未选中</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Circle numeric input</source>
        <translation>圆形数值输入</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>开口角</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>起始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ConfirmWidget</name>
    <message>
        <source>Widget</source>
        <translation>窗口部件</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>输出PDF</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>保存项目报告</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>报告文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>报告文件已保存。</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>无法保存报告文件。</translation>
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
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <source>Contamination status</source>
        <translation>污染状态</translation>
    </message>
    <message>
        <source>No contamination</source>
        <translation>无污染</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <source>Contamination error</source>
        <translation>污染错误</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
</context>
<context>
    <name>ControlsTableModel</name>
    <message>
        <source>Pt</source>
        <translation>点</translation>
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
        <translation>Th [度]</translation>
    </message>
</context>
<context>
    <name>DefinitionTexts</name>
    <message>
        <source>On delay</source>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>断开延迟</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel</name>
    <message>
        <source>Protection%1</source>
        <translation>保护%1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>从机</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>无检测日志</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Master/slave</source>
        <translation>主机/从机</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
</context>
<context>
    <name>DetectionTableModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>直线数值输入</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>折线数值输入</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>矩形数值输入</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>圆形数值输入</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>保护 1 - EDM 设置 (启用)</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>接通延迟</translation>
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
        <translation>断开延迟</translation>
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
        <translation>保护 2 - EDM 设置 (启用)</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM 设置</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (启用)</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings</source>
        <translation>保护 1 - EDM 设置</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings</source>
        <translation>保护 2 - EDM 设置</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (禁用)</translation>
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
        <translation>区域%1%2</translation>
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
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>[count/scan]</source>
        <translation>[计数/扫描]</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
    <message>
        <source>Forward(+)</source>
        <translation>前进(+)</translation>
    </message>
    <message>
        <source>Reverse(-)</source>
        <translation>后退(-)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>AGV status</source>
        <translation>AGV状态</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Final Velocity</source>
        <translation>最终速度</translation>
    </message>
    <message>
        <source>Final Angular Velocity</source>
        <translation>最终角速度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Pulse Count</source>
        <translation>脉冲数</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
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
        <translation>A(反相)</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(反相)</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(反相)</translation>
    </message>
    <message>
        <source>Pattern selection</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 个模式</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>编码器输入设置 (已启用)</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>警告：请选择速度，使所需的安全距离不超过 5 m。</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>警告：编码器脉冲必须与主站设置的值相同。</translation>
    </message>
    <message>
        <source>Encoder input 1,2 settings</source>
        <translation>编码器输入1,2设置</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>误差容限</translation>
    </message>
    <message>
        <source>0 - 80 [%]</source>
        <translation>0 - 80 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>编码器1脉冲</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>编码器2脉冲</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [计数/cm]</translation>
    </message>
    <message>
        <source>Min velocity : </source>
        <translation>最小速度 : </translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/sec]</translation>
    </message>
    <message>
        <source>Max velocity : </source>
        <translation>最大速度 : </translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>模式数</translation>
    </message>
    <message>
        <source>Encoder input 3,4 settings</source>
        <translation>编码器输入3,4设置</translation>
    </message>
    <message>
        <source>Encoder3 pulse</source>
        <translation>编码器3脉冲</translation>
    </message>
    <message>
        <source>Encoder4 pulse</source>
        <translation>编码器4脉冲</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>编码器3的输入</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>编码器4的输入</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>基线</translation>
    </message>
    <message>
        <source>10 - 500 [cm]</source>
        <translation>10 - 500 [cm]</translation>
    </message>
    <message>
        <source>PatternComment</source>
        <translation>模式注释</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Pattern %1</source>
        <translation>模式%1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSetting</name>
    <message>
        <source>Static input</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>Velocity[cm/s]</source>
        <translation>速度[cm/s]</translation>
    </message>
    <message>
        <source>Angular Velocity[deg/s]</source>
        <translation>角速度[deg/s]</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>起始速度 [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>终止速度 [cm/sec]</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>编码器1</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>编码器速度</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>编码器2</translation>
    </message>
    <message>
        <source>Encoder3</source>
        <translation>编码器3</translation>
    </message>
    <message>
        <source>Encoder4</source>
        <translation>编码器4</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>From velocity [deg/sec]</source>
        <translation>起始角速度 [deg/sec]</translation>
    </message>
    <message>
        <source>To velocity [deg/sec]</source>
        <translation>终止角速度 [deg/sec]</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>剪贴板中的记录超出了列表的容量</translation>
    </message>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>静态输入设置</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>警告：-10 至 9 [cm/sec] 范围内的值无效。</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>独立监视</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度监视</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告：速度监视已禁用。
 将无法检测编码器之间的速度差异。</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>警告：独立检查已启用。
 将无法检测编码器之间的速度差异。</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <source>Velocity devided count</source>
        <translation>速度分割数</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Angular velocity devided count</source>
        <translation>角速度分割数</translation>
    </message>
    <message>
        <source>AngularVelocityCalculator</source>
        <translation>角速度计算器</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>警告：-9 至 10 [cm/sec] 范围内的值无效。</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>Area %1%2</source>
        <translation>区域%1%2</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>起始速度 [cm/sec]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>终止速度 [cm/sec]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_MZC</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>通信错误。</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>请检查与主控制器的连接线。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>传感器配置不完整。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>请重新配置传感器。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>输入区域超出范围。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>请检查有效区域数设置或区域输入信号。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>区域输入信号的正相与反相不一致。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>请检查区域输入信号。</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>当前区域顺序设置下无法切换到该区域。</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>请检查区域顺序设置。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>编码器速度超过支持的最大速度。</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>请检查编码器规格。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>编码器之间的差异超过时间限制。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>请检查编码器及其设置。</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>未为当前编码器速度设置区域。</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>请为此速度配置区域。</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>所选静态输入被标记为未使用。</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>请检查编码器设置。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>编码器速度超过设定的最大速度。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>电机不稳定。</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>请检查环境噪声水平和安装情况。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>激光错误。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>检测到干扰信号。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>请检查周围环境并消除干扰源。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>工作温度错误。</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>请检查工作温度规格。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>电压和电流供应错误。</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>请检查电源规格。</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>传感器复位输入错误。</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>请检查复位输入信号。</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>通信复位输入错误。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距离内有物体或光学窗口有污染。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>请移除物体或清洁光学窗口。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干扰错误。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>请更改安装方向。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>复位输入的动作超过限制。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>请检查控制器。</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>到参考物体的距离已变化。</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>请检查传感器是否移位以及参考物体是否缺失。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窗口已污染。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>请清洁光学窗口。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窗口已被拆下或已污染。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>请更换或清洁窗口。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>更换后光学窗口的校准尚未完成。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>设备处于出厂默认状态。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>请配置设备。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RV</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>传感器配置不完整。</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>请重新配置传感器。</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>输入区域超出范围。</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>请检查有效区域数设置或区域输入信号。</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>区域输入信号的正相与反相不一致。</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>请检查区域输入信号。</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>当前区域顺序设置下无法切换到该区域。</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>请检查区域顺序设置。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>编码器速度超过支持的最大速度。</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>请检查编码器规格。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>编码器之间的差异超过时间限制。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>请检查编码器及其设置。</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>未为当前编码器速度设置区域。</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>请为此速度配置区域。</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>所选静态输入被标记为未使用。</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>请检查编码器设置。</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>编码器速度超过设定的最大速度。</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>电机不稳定。</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>请检查环境噪声水平和安装情况。</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>主单元与从单元之间的通信错误。</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>请检查主/从连接。</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>激光错误。</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>检测到干扰信号。</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>请检查周围环境并消除干扰源。</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>工作温度错误。</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>请检查工作温度规格。</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>电压和电流供应错误。</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>请检查电源规格。</translation>
    </message>
    <message>
        <source>OSSD current exceeds the specification.</source>
        <translation>OSSD电流超出规格。</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>从单元1报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>请检查从单元1的错误代码。</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>从单元2报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>请检查从单元2的错误代码。</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>从单元3报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>请检查从单元3的错误代码。</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>主单元报告错误。</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>请检查主单元的错误代码。</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>近距离内有物体或光学窗口有污染。</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>请移除物体或清洁光学窗口。</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>相互干扰错误。</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>请更改安装方向。</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>SD卡检测错误。</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>请取出SD卡后重试。</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>OSSD诊断错误。</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>请检查OSSD连接。</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1错误。</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>请检查受控机器和信号连接。</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2错误。</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>复位输入的动作超过限制。</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>请检查控制器。</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>到参考物体的距离已变化。</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>请检查传感器是否移位以及参考物体是否缺失。</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>光学窗口已污染。</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>请清洁光学窗口。</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>光学窗口已被拆下或已污染。</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>请更换或清洁窗口。</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>更换后光学窗口的校准尚未完成。</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>设备处于出厂默认状态。</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>请配置设备。</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>SD卡初始化错误。</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>SD卡文件内容错误。</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>请检查SD卡中的设置文件。</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RVA</name>
    <message>
        <source>Internal system error.</source>
        <translation>内部系统错误。</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>需要制造商处理。</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>编码器不稳定，请检查噪声或编码器的连接状态。</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>编码器之间的差异超过时间限制。</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>请检查编码器及其设置。</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>主机与从机的区域输入模式不同，请使设置一致。</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>系统中检测到多个主机，请检查所有设备的配置。</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>主机与从机的运行模式设置不同，请检查设备配置。</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>主机与从机的区域数设置不同，请检查设备配置。</translation>
    </message>
    <message>
        <source>Encoder input settingis different on master and slave, please check the device configuration.</source>
        <translation>主机与从机的编码器输入设置不同，请检查设备配置。</translation>
    </message>
    <message>
        <source>Input E usage setting is different on master and slave, please check the device configuration.</source>
        <translation>主机与从机的输入E使用设置不同，请检查设备配置。</translation>
    </message>
    <message>
        <source>Encoder pattern setting is different on master and slave, please check the device configuration</source>
        <translation>主机与从机的编码器模式设置不同，请检查设备配置</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>与设备配置相关的错误。</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>断开设备连接</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>请指定文件夹!</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始记录</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>保护输出断开前后的
 记录时长</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>正在记录。</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>保存测量文件</translation>
    </message>
</context>
<context>
    <name>FileAreaManager</name>
    <message>
        <source>No project file kind opens this file.</source>
        <translation>没有可打开此文件的项目文件类型。</translation>
    </message>
    <message>
        <source>No project file kind saves this file.</source>
        <translation>没有可保存此文件的项目文件类型。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>请输入7位序列号和8位密码。</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE设置</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>设备数量:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>目标设备:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>排除IP地址设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>请输入产品序列号和8位密码。</translation>
    </message>
    <message>
        <source>SD card settings</source>
        <translation>SD卡设置</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>剪贴板中的记录超出了列表容量</translation>
    </message>
    <message>
        <source>Select SD card</source>
        <translation>选择SD卡</translation>
    </message>
    <message>
        <source>SD card settings could not be saved.</source>
        <translation>无法保存SD卡设置。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>无法保存FoE设置。</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>传输成功。</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>从机 %1</translation>
    </message>
    <message>
        <source>Sensing</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Waring1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7段显示</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>倒置配置</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>Auxiliary output1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary output2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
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
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>区域序列</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>主/从</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <source>Use the OSSD output</source>
        <translation>使用OSSD输出</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Area configuration</source>
        <translation>区域配置</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Rain/Dist filter</source>
        <translation>雨/尘过滤器</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[毫秒]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[秒]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>仅状态</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全步距离</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[分钟]</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件IO</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>断开延迟</translation>
    </message>
    <message>
        <source>Reset/RES_REQ %1</source>
        <translation>Reset/RES_REQ %1</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>启动/重启设置</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>主/从通信错误的独立设置</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE %1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>输入间时间间隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大屏蔽时间</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大超控时间</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM设置</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>参考监视设置</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>区域顺序设置</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>主从设置</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7段显示</translation>
    </message>
    <message>
        <source>Auxiliary output</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <source>Reset Request</source>
        <translation>复位请求</translation>
    </message>
    <message>
        <source>Muting Output</source>
        <translation>屏蔽输出</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>上下颠倒</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>按请求</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>断开响应时间</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>从站数</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>使用从站输出</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主站</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>从站 %1</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <source>From area%1</source>
        <translation>从区域%1</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Sensing</source>
        <translation>检测</translation>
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
        <source>Reference monitor</source>
        <translation>参考监视</translation>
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
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>引脚分配</translation>
    </message>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>在出入防护（垂直）应用中，应在每一侧配置参考段，以便容易检测到位移。</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>详情请参阅用户手册。</translation>
    </message>
    <message>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>主从功能必须与联锁功能一起使用。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>文件不支持当前设置。</translation>
    </message>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(反相)</translation>
    </message>
    <message>
        <source>IN_B(Inv)</source>
        <translation>IN_B(反相)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(反相)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(反相)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(反相)</translation>
    </message>
    <message>
        <source>Reset Request1</source>
        <translation>复位请求1</translation>
    </message>
    <message>
        <source>Reset Request2</source>
        <translation>复位请求2</translation>
    </message>
    <message>
        <source>Muting Output1</source>
        <translation>屏蔽输出1</translation>
    </message>
    <message>
        <source>Muting Output2</source>
        <translation>屏蔽输出2</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE从站地址</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>配置ID（全部设置）</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>配置ID（不含IP配置和日期）</translation>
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
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>传感器信息</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>以太网信息</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>Size limit : 64 characters </source>
        <translation>长度限制 : 64 个字符 </translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Size limit : 50 characters </source>
        <translation>长度限制 : 50 个字符 </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE 从站地址</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>以太网信息</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP 重传超时</translation>
    </message>
    <message>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>警告: 小于 1 秒的设置可能会增加网络流量，从而影响网络。</translation>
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
        <translation>IN_B(反相)</translation>
    </message>
    <message>
        <source>IN_C(Inv)</source>
        <translation>IN_C(反相)</translation>
    </message>
    <message>
        <source>IN_D(Inv)</source>
        <translation>IN_D(反相)</translation>
    </message>
    <message>
        <source>IN_E(Inv)</source>
        <translation>IN_E(反相)</translation>
    </message>
    <message>
        <source>IN_A(Inv)</source>
        <translation>IN_A(反相)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
    </message>
</context>
<context>
    <name>IOTableModel</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Status graph</source>
        <translation>状态图</translation>
    </message>
</context>
<context>
    <name>IPAddressSetting</name>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>TCP重传超时</translation>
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
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>IO控制</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>区域编号</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>错误编号</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>角速度</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>模式编号</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/秒]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[度/秒]</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Protection 1 - Interlock settings (Enabled)</source>
        <translation>保护 1 - 联锁设置 (启用)</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>复位/RES_REQ 信号</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件 IO</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 秒</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 秒</translation>
    </message>
    <message>
        <source>Protection 2 - Interlock settings (Enabled)</source>
        <translation>保护 2 - 联锁设置 (启用)</translation>
    </message>
    <message>
        <source>Protection 3 - Interlock settings (Enabled)</source>
        <translation>保护 3 - 联锁设置 (启用)</translation>
    </message>
    <message>
        <source>Protection 4 - Interlock settings (Enabled)</source>
        <translation>保护 4 - 联锁设置 (启用)</translation>
    </message>
    <message>
        <source>Protection 5 - Interlock settings (Enabled)</source>
        <translation>保护 5 - 联锁设置 (启用)</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (启用)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (禁用)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>区域已确认</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <source>--Select area--</source>
        <translation>--选择区域--</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>区域%1</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Line numeric input</source>
        <translation>直线数值输入</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一条</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一条</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>正在从文件读取传感器设置...</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>无法打开测量文件。</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Please specify a file!</source>
        <translation>请指定文件!</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>开始记录到日志文件</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>扫描上限:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>已用时间:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>扫描次数:</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>保存测量文件</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>日志文件 (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>正在将传感器设置保存到文件...</translation>
    </message>
    <message>
        <source>File could not be saved.</source>
        <translation>无法保存文件。</translation>
    </message>
    <message>
        <source>%0 scans were saved.</source>
        <translation>已保存 %0 次扫描。</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 次扫描</translation>
    </message>
    <message>
        <source>%1 scans</source>
        <translation>%1 次扫描</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>写入文件时出错。</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>读取文件时出错。</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>无法访问文件。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>无法打开文件。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>New...</source>
        <translation>新建...</translation>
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
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation>传感器初始化</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>工具栏2</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation>光学窗口更换</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation>初始化（包括以太网设置）</translation>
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
        <translation>XML文件格式</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>关于应用程序</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>接线</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于Qt</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>设备配置不完整！</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>请重新配置设备。</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>打开项目文件或测量文件</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>不支持此文件。</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>应用程序正在从文件加载设置。</translation>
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
    <name>MasterSlaveSetting</name>
    <message>
        <source>Compatibility Mode</source>
        <translation>兼容模式</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <source>Master slave settings (Enabled)</source>
        <translation>主从设置（已启用）</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <source>Compatibility Mode</source>
        <translation>兼容模式</translation>
    </message>
    <message>
        <source>Warning: Settings of the slave units should match with the master unit.</source>
        <translation>警告：从机单元的设置应与主机单元一致。</translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <source>Target position is out of range.</source>
        <translation>目标位置超出范围。</translation>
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
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <source>Recorder</source>
        <translation>记录器</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>事件记录器</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>折线数值输入</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>Protection N - Muting Settings(Enabled)</source>
        <translation>保护 N - 屏蔽设置 (启用)</translation>
    </message>
    <message>
        <source>Muting input Sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>输入间隔时间</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最大屏蔽时间</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最大超驰时间</translation>
    </message>
    <message>
        <source>Protection%1</source>
        <translation>保护%1</translation>
    </message>
    <message>
        <source>Muting Settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (启用)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (禁用)</translation>
    </message>
</context>
<context>
    <name>MutingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>获取参数失败。</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>传感器已与计算机断开连接。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <source>Open Error</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Could not connect to sensor.</source>
        <translation>无法连接到传感器。</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No1</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>调整后的参数不合法。</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No4</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>调整后的参数不合法。</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No1</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No3</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No4</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <source>Created files</source>
        <translation>已创建的文件</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <source>Failed to create log file.</source>
        <translation>无法创建日志文件。</translation>
    </message>
    <message>
        <source>Preparing adjustment</source>
        <translation>正在准备调整</translation>
    </message>
    <message>
        <source>Updating adjusted parameters in sensor</source>
        <translation>正在将调整后的参数写入传感器</translation>
    </message>
    <message>
        <source>Checking sensor parameters</source>
        <translation>正在检查传感器参数</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整中</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认中</translation>
    </message>
    <message>
        <source>Ending adjustment</source>
        <translation>正在结束调整</translation>
    </message>
    <message>
        <source>Finished adjustment</source>
        <translation>调整完成</translation>
    </message>
    <message>
        <source>Failed adjustment</source>
        <translation>调整失败</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
    <message>
        <source>Sensor is in lockout state.</source>
        <translation>传感器处于锁定状态。</translation>
    </message>
    <message>
        <source>Can not start adjustment.</source>
        <translation>无法开始调整。</translation>
    </message>
</context>
<context>
    <name>OWR_RVSubstrateCheckMachine</name>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>传感器已与计算机断开连接。</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>获取参数失败。</translation>
    </message>
</context>
<context>
    <name>OWR_ReturnParameterMachine</name>
    <message>
        <source>Failed to write parameter.</source>
        <translation>写入参数失败。</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>使用本应用程序进行调整之前，请禁用主从功能。</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <source>Restoration file does not exist.</source>
        <translation>恢复文件不存在。</translation>
    </message>
    <message>
        <source>Failed to read restoration file.</source>
        <translation>读取恢复文件失败。</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <source>Failed to save sensor parameter.</source>
        <translation>保存传感器参数失败。</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>调整后的参数不合法。</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>校准失败。请重试。</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>如果反复失败，请联系服务台。</translation>
    </message>
    <message>
        <source>Failed to write parameter.</source>
        <translation>写入参数失败。</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>剩余时间：正在计算...</translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 小时 </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 分 </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 秒</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>剩余时间：约 </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <source>Optical Window Replacement</source>
        <translation>光学窗口更换</translation>
    </message>
    <message>
        <source>Folder for saving restoration files</source>
        <translation>恢复文件的保存文件夹</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・Replace the new optical window at clean environment.&lt;/p&gt;&lt;p&gt;・Disable the master-slave function during the adjustment by this application.&lt;/p&gt;&lt;p&gt;・This application does not work when “CF” is displayed on the 7-segment display of KRM.&lt;/p&gt;&lt;p&gt; Refer to the troubleshooting for the error number.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・请在洁净的环境中更换新的光学窗口。&lt;/p&gt;&lt;p&gt;・使用本应用程序调整期间，请禁用主从功能。&lt;/p&gt;&lt;p&gt;・KRM 的七段显示屏显示“CF”时，本应用程序无法工作。&lt;/p&gt;&lt;p&gt; 错误编号请参阅故障排除。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start
Calibration</source>
        <translation>开始
校准</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Was not able to create restoration  files.</source>
        <translation>无法创建恢复文件。</translation>
    </message>
    <message>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>恢复文件的保存位置必须是可写的文件夹。</translation>
    </message>
    <message>
        <source>Select Path Error</source>
        <translation>路径选择错误</translation>
    </message>
    <message>
        <source>Folder not selected.</source>
        <translation>未选择文件夹。</translation>
    </message>
    <message>
        <source>Folder not exists.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Adjustment has been completed.</source>
        <translation>调整已完成。</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>再次输入</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>密码不正确！</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>请输入8位密码。</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>请输入8位密码以登录。</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>密码不正确！</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>请输入新密码，并再次输入以确认。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>密码为空。</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>密码需要8个字符。</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>密码与确认密码不一致。</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>报告文件</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>绘图区域</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>保护3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>保护4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>保护5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>鼠标位置</translation>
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
        <translation>半径 : --</translation>
    </message>
    <message>
        <source>Angle : --</source>
        <translation>角度 : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>步 : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>画布旋转</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>画布翻转</translation>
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
        <source>Zoom fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>开始更新</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>保存画布图像</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>图像文件 (*.png)</translation>
    </message>
    <message>
        <source>The canvas image could not be saved as &quot;%1&quot;.</source>
        <translation>无法将画布图像保存为“%1”。</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>ChangeColor</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>显示盲区</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zone View</source>
        <translation>区域显示</translation>
    </message>
    <message>
        <source>Detection highlight</source>
        <translation>检测突出显示</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>测量范围</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>检测到错误</translation>
    </message>
</context>
<context>
    <name>ProjectAreaSections</name>
    <message>
        <source>The areas of the file are damaged: area number %1 is beyond the last area %2.</source>
        <translation>文件中的区域已损坏：区域编号 %1 超出最后一个区域 %2。</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <source>The %1 of encoder pattern %2 cannot be stored in a project file as it is.</source>
        <translation>编码器模式 %2 的 %1 无法按原样保存到项目文件中。</translation>
    </message>
</context>
<context>
    <name>ProjectLineWriter</name>
    <message>
        <source>&quot;%1&quot; holds characters that a project file cannot store; use Latin-1 characters only.</source>
        <translation>&quot;%1&quot; 包含项目文件无法保存的字符；请仅使用Latin-1字符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which a project file cannot store.</source>
        <translation>&quot;%1&quot; 包含 %2，项目文件无法保存。</translation>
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
        <translation>[秒]</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[分钟]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>使用EtherCAT通信</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>使用硬件 IO</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>手动 / 自动</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>手动 / 手动</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>自动 / 自动</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>窗口污染错误</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>窗口污染警告</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>同步信号</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>上下颠倒</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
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
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>无检测日志</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Slave %1</source>
        <translation>从机 %1</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>按请求</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>仅状态</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>全步距离</translation>
    </message>
    <message>
        <source>Application information</source>
        <translation>应用程序信息</translation>
    </message>
    <message>
        <source>Application name</source>
        <translation>应用程序名称</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>应用程序版本</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>串行连接</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>以太网连接</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>不含IP配置和日期</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>配置ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>全部设置</translation>
    </message>
    <message>
        <source>Sensor infomation</source>
        <translation>传感器信息</translation>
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
        <source>Ethernet infomation</source>
        <translation>以太网信息</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM设置</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>联锁设置</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>屏蔽设置</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>区域顺序设置</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>主从设置</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>编码器输入设置</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>启动 / 重启设置</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>接通延迟</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>断开延迟</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>屏蔽输入顺序</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>输入之间的时间间隔</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>最长屏蔽时间</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>最长超控时间</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>源区域</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>目标区域</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>源
区域 %0</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>使用从机输出</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>从机数量</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>On</source>
        <translation>接通</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Area%0</source>
        <translation>区域%0</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>区域注释</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[计数/cm]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>模式数</translation>
    </message>
    <message>
        <source>Encoder 3/4 use</source>
        <translation>使用编码器3/4</translation>
    </message>
    <message>
        <source>Encoder 1/2</source>
        <translation>编码器1/2</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>编码器3/4</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>右侧编码器</translation>
    </message>
    <message>
        <source>Encoder 1/2 settings</source>
        <translation>编码器1/2设置</translation>
    </message>
    <message>
        <source>Encoder1 pulse count</source>
        <translation>编码器1脉冲数</translation>
    </message>
    <message>
        <source>Encoder2 pulse count</source>
        <translation>编码器2脉冲数</translation>
    </message>
    <message>
        <source>Encoder 3/4 settings</source>
        <translation>编码器3/4设置</translation>
    </message>
    <message>
        <source>Encoder3 pulse count</source>
        <translation>编码器3脉冲数</translation>
    </message>
    <message>
        <source>Encoder4 pulse count</source>
        <translation>编码器4脉冲数</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>编码器3的输入</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>编码器4的输入</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>基线</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern select</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <source>Use type</source>
        <translation>使用类型</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>模式注释</translation>
    </message>
    <message>
        <source>Not use</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Static use</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Encoder use</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>速度监视</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>起始速度</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>终止速度</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Selected area</source>
        <translation>所选区域</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>激光关闭模式</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7段显示</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>扫描跳过次数</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>断开响应时间</translation>
    </message>
    <message>
        <source>Without the date</source>
        <translation>不含日期</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>主从通信错误的独立设置</translation>
    </message>
    <message>
        <source>StaticUse</source>
        <translation>静态输入</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>独立检查</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE从站地址</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP设置</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>角速度监视</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>deg/s</source>
        <translation>度/秒</translation>
    </message>
    <message>
        <source>cm/s</source>
        <translation>cm/s</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终点</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>Reference monitor settings (Enabled)</source>
        <translation>参考监视设置 (启用)</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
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
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>扫描跳过次数 %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>响应时间设置 x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>设备的响应时间会随扫描跳过次数的设置而变化。</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>请注意：选择断开响应时间时，响应时间将变为工作区域的响应时间。</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>参考区域</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>警告：要将响应时间设置为低于120ms，必须使用所有从机单元的保护输出。</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>请注意：选择“关断响应时间”时，响应时间将变为当前工作区域的响应时间。</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>响应时间设置 x %1</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>扫描跳过次数 %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>设备的响应时间随扫描跳过次数的设置而变化。</translation>
    </message>
    <message>
        <source>2.5 m</source>
        <translation>2.5 米</translation>
    </message>
    <message>
        <source>5.3 m</source>
        <translation>5.3 米</translation>
    </message>
    <message>
        <source>2.1 m</source>
        <translation>2.1 米</translation>
    </message>
    <message>
        <source>3.3 m</source>
        <translation>3.3 米</translation>
    </message>
    <message>
        <source>2.8 m</source>
        <translation>2.8 米</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>系统剪贴板中复制的不支持字符已重置为 0。</translation>
    </message>
</context>
<context>
    <name>RegionViewForm</name>
    <message>
        <source>Region Settings</source>
        <translation>区域设置</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>滤波器</translation>
    </message>
    <message>
        <source>Rain / Dust Filter</source>
        <translation>雨 / 尘埃滤波器</translation>
    </message>
    <message>
        <source>Min Detection</source>
        <translation>最小检测</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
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
        <translation>响应时间</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>关断响应时间</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>控制点 XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>控制点 极坐标</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>示教</translation>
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
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>项目报告</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>检测日志报告</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>输出PDF</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>最新的错误显示在列表末尾。</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>通电后的错误</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>通电前的错误</translation>
    </message>
    <message>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>通过以太网通信无法使用检测/错误日志</translation>
    </message>
    <message>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>以太网通信时无法删除日志</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>传感器无法读取错误日志。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>传感器无法清除错误日志。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>传感器无法读取检测日志。</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>传感器无法清除检测日志。</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>保存项目报告</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>报告文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>报告文件已保存。</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>无法保存报告文件。</translation>
    </message>
</context>
<context>
    <name>RwmProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>RwmkProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
</context>
<context>
    <name>RwmktProjectManager</name>
    <message>
        <source>SD card File</source>
        <translation>SD卡文件</translation>
    </message>
</context>
<context>
    <name>RwtProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoE文件</translation>
    </message>
    <message>
        <source>SD card File</source>
        <translation>SD卡文件</translation>
    </message>
</context>
<context>
    <name>SafetyCatProjectReport</name>
    <message>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>保护3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>保护4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>保护5</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>参考区域</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>文件中有超过 %1 MiB 的行；不再继续读取。</translation>
    </message>
</context>
<context>
    <name>SafetyProjectFile05</name>
    <message>
        <source>The file is larger than any project file (%1 MiB at most); it is not read.</source>
        <translation>文件大于任何项目文件（最多 %1 MiB）；不予读取。</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>文件中有超过 %1 MiB 的行；不再继续读取。</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_0</name>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>保护1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>保护2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>最小距离</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_3</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>区域%0%1</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <source>Fixed Input Mode</source>
        <translation>固定输入模式</translation>
    </message>
    <message>
        <source>Pair Input Mode</source>
        <translation>成对输入模式</translation>
    </message>
    <message>
        <source>Area Input Mode</source>
        <translation>区域输入模式</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>最小检测宽度</translation>
    </message>
    <message>
        <source>Max protection distance: 2.1 m</source>
        <translation>最大保护距离: 2.1 m</translation>
    </message>
    <message>
        <source>Area input mode</source>
        <translation>区域输入模式</translation>
    </message>
    <message>
        <source>Pair input mode</source>
        <translation>成对输入模式</translation>
    </message>
    <message>
        <source>Fixed input mode</source>
        <translation>固定输入模式</translation>
    </message>
    <message>
        <source>Valid Input  Signals</source>
        <translation>有效输入信号</translation>
    </message>
    <message>
        <source>Fixed(ON) Input Signals</source>
        <translation>固定(ON)输入信号</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>有效区域数</translation>
    </message>
    <message>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>警告: 主站单元的有效区域数应
 与所有从站单元一致。</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>区域输入延迟</translation>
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
        <translation>1 秒</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>激光关闭模式 (禁用)</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>保护1 + 警告1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>保护1, 2</translation>
    </message>
    <message>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>警告: 主站单元的运行模式应
 与所有从站单元一致。</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>倒置配置 (禁用)</translation>
    </message>
    <message>
        <source>Auxiliary Outputs</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>辅助输出1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>辅助输出2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>污染警告</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP 设置</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>按请求</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>仅状态 (XR00)</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>状态 + 距离 (AR02)</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>状态 + 距离 + 强度 (AR04)</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>状态 + 全步距离 (AR07)</translation>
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
        <source>Reference monitor</source>
        <translation>参考监视</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>激光关闭模式 (启用)</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>倒置配置 (启用)</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>最大保护距离</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Ethernet information is invalid.</source>
        <translation>以太网信息无效。</translation>
    </message>
    <message>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，必须正确配置以太网信息。</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>各字段不能为&quot;0.0.0.0&quot;。</translation>
    </message>
    <message>
        <source>Subnet mask has to be contiguous.</source>
        <translation>子网掩码必须是连续的。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP地址和默认网关必须不同。</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP地址和默认网关必须位于同一局域网内。</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>UDP设置无效。</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，必须正确配置UDP设置。</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>区域顺序设置不完整。</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>区域顺序的每一行必须至少勾选一项。</translation>
    </message>
    <message>
        <source>Please check the configuration.</source>
        <translation>请检查配置。</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>编码器输入设置不完整。</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>请分配区域，使每个区域只使用一次。</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>编码器输入必须至少配置一个编码器输入模式。</translation>
    </message>
    <message>
        <source>At least one area must be set for encoder input settings.</source>
        <translation>编码器输入设置必须至少设置一个区域。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>请选择 -10 至 9 [cm/sec] 范围以外的速度值。</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>请选择 -9 至 9 [cm/sec] 范围以外的速度值。</translation>
    </message>
    <message>
        <source>Encoders 3 and 4 should be set up different input.</source>
        <translation>编码器3和4必须设置不同的输入。</translation>
    </message>
    <message>
        <source>With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns.</source>
        <translation>使用编码器3和4时，只有模式1至4可以设为编码器输入模式。</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>区域配置不完整。</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>进入下一步之前，必须正确配置所有区域。</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>所有有效的保护区域必须正确配置。</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>参考区域至少需要1个0.75度的区段或2个各0.25度的区段。</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>保护区段必须至少为1.75度。</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>警告区段必须至少为1.75度或不设置。</translation>
    </message>
    <message>
        <source>Area must be set outside detection capability limited area.</source>
        <translation>区域必须设置在检测能力受限区域之外。</translation>
    </message>
    <message>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>将区域数量设置为%1或以上会降低所有区域的绘制分辨率。</translation>
    </message>
    <message>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>区域轮廓将呈现锯齿状，区域形状可能与预期不同。</translation>
    </message>
    <message>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>写入传感器之前，请仔细核对各区域。</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>所连接的传感器不支持当前设置。</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>文件不支持当前设置。</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>密码修改成功。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>即将开始传输。</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>并非所有区域都已确认。</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>即将开始保存。</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>开始通信时传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>配置功能设置时传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>配置参考区域时传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>配置保护区域时传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>配置警告区域时传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>配置屏蔽区域时传输失败。</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>结束通信时传输失败。</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>请重新启动传感器。</translation>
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
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>正在从传感器读取设置...</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>激光关闭</translation>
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
        <translation>半径 : %1[mm]</translation>
    </message>
    <message>
        <source>Angle : %1[deg]</source>
        <translation>角度 : %1[deg]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>步 : %1</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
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
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>最低版本</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>正在启动传输过程...</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>传输过程已启动。</translation>
    </message>
    <message>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>正在传输并验证功能设置...</translation>
    </message>
    <message>
        <source>Fuctional settings transmission completed.</source>
        <translation>功能设置传输完成。</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>正在传输并验证参考区域...</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>参考区域设置传输完成。</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>正在传输并验证保护区域...</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>保护区域设置传输完成。</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>正在传输并验证警告区域...</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>警告区域设置传输完成。</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>正在传输并验证屏蔽区域...</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>屏蔽区域设置传输完成。</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>正在完成传输过程。</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>传输过程已完成。</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>正在重启传感器，请稍候。</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>传感器已重启。</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>传感器重启已暂停。</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>传输成功。</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- 请按重新扫描 --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>断开设备</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>发现无效的设置块。</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>设置块无效[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>设置[&quot;%2&quot;]不支持widget_type[&quot;%1&quot;]</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Square numeric input</source>
        <translation>矩形数值输入</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Dimention</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>模板文件</translation>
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
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>XML File</source>
        <translation>XML文件</translation>
    </message>
</context>
</TS>
