<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this application</source>
        <translation>Über diese Anwendung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>by</source>
        <translation>von</translation>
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
        <translation>Bereich ist fehlerhaft</translation>
    </message>
    <message>
        <source>Area is changed</source>
        <translation>Bereich wurde geändert</translation>
    </message>
</context>
<context>
    <name>AbstractCheckUnSupportSettings</name>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.</source>
        <translation>Der Betriebsmodus wurde auf Schutz1 + Warnung1, 2 geändert und die Master-Slave-Funktion deaktiviert.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Die minimale Erfassungsbreite wurde auf 70 mm geändert.</translation>
    </message>
    <message>
        <source>Laser off mode is disabled.</source>
        <translation>Der Laser-Aus-Modus wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Upside down configuration is disabled.</source>
        <translation>Die Überkopf-Konfiguration wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Error tolerance of encoder input function is modified to 45%.</source>
        <translation>Die Fehlertoleranz der Encoder-Eingangsfunktion wurde auf 45 % geändert.</translation>
    </message>
    <message>
        <source>Input E enable setting is not supported, 8 patterns configuration is disabled.</source>
        <translation>Die Freigabe von Eingang E wird nicht unterstützt; die Konfiguration mit 8 Mustern wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Unsupported encoder velocity is reset to default.</source>
        <translation>Nicht unterstützte Encoder-Geschwindigkeiten wurden auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Die Funktion zum Überspringen von Scans wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 150mm.</source>
        <translation>Die minimale Erfassungsbreite wurde auf 150 mm geändert.</translation>
    </message>
    <message>
        <source>Response time of reference monitor function is modified to 1sec.</source>
        <translation>Die Ansprechzeit der Referenzüberwachung wurde auf 1 s geändert.</translation>
    </message>
    <message>
        <source>Ethernet information is reset to default.</source>
        <translation>Die Ethernet-Angaben wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Encoder input function is disabled.</source>
        <translation>Die Encoder-Eingangsfunktion wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Auxiliary output function is disabled.</source>
        <translation>Die Hilfsausgangsfunktion wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error is disabled.</source>
        <translation>Die eigene Einstellung für Master/Slave-Kommunikationsfehler wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Independent check function is disabled.</source>
        <translation>Die unabhängige Prüffunktion wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.</source>
        <translation>Der Betriebsmodus wurde auf Schutz1 + Warnung1, 2 geändert und die Encoder-Eingangsfunktion deaktiviert.</translation>
    </message>
    <message>
        <source>Use Encoder Input3,4 is disabled.</source>
        <translation>Die Verwendung der Encoder-Eingänge 3, 4 wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Rain/Dist filter is disabled.</source>
        <translation>Der Regen-/Staubfilter wurde deaktiviert.</translation>
    </message>
    <message>
        <source>EDM is disabled.</source>
        <translation>EDM wurde deaktiviert.</translation>
    </message>
    <message>
        <source>RV compatible mode is disabled.</source>
        <translation>Der RV-kompatible Modus wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Fixed input mode is disabled.</source>
        <translation>Der feste Eingangsmodus wurde deaktiviert.</translation>
    </message>
    <message>
        <source>TCP re-transmission initial time is reset to default.</source>
        <translation>Die Anfangszeit der TCP-Neuübertragung wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported EDM delay is reset to default.</source>
        <translation>Eine nicht unterstützte EDM-Verzögerung wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported area input delay is reset to default.</source>
        <translation>Eine nicht unterstützte Bereichseingangsverzögerung wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported interlock delay is reset to default.</source>
        <translation>Eine nicht unterstützte Verzögerung der Wiederanlaufsperre wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Nicht unterstützte Scan-Überspringzahl wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported encoder pattern use type is reset to default.</source>
        <translation>Nicht unterstützter Verwendungstyp eines Encodermusters wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported muting setting is reset to default.</source>
        <translation>Eine nicht unterstützte Muting-Einstellung wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported start/restart mode is reset to default.</source>
        <translation>Ein nicht unterstützter Start-/Wiederanlaufmodus wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported master slave setting is reset to default.</source>
        <translation>Eine nicht unterstützte Master-Slave-Einstellung wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported minimum detection width is reset to default.</source>
        <translation>Eine nicht unterstützte minimale Erfassungsbreite wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Regions of the areas are modified to the current operation mode.</source>
        <translation>Die Regionen der Bereiche wurden an den aktuellen Betriebsmodus angepasst.</translation>
    </message>
    <message>
        <source>Unsupported FSoE slave address is reset to default.</source>
        <translation>Eine nicht unterstützte FSoE-Slave-Adresse wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported reference monitor tolerance is reset to default.</source>
        <translation>Eine nicht unterstützte Toleranz der Referenzüberwachung wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported encoder input setting is reset to default.</source>
        <translation>Eine nicht unterstützte Einstellung des Encodereingangs wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Active area count is modified to the number of areas in the file.</source>
        <translation>Die Anzahl aktiver Bereiche wurde an die Anzahl der Bereiche in der Datei angepasst.</translation>
    </message>
    <message>
        <source>Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.</source>
        <translation>Die Anzahl aktiver Bereiche wurde auf das Maximum der aktuellen Einstellungen verringert; die Bereiche darüber hinaus werden entfernt.</translation>
    </message>
</context>
<context>
    <name>AbstractFunctionReportSettingWidget</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Encoder 3/4</source>
        <translation>Encoder 3/4</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder-Eingang</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encoder-Eingangseinstellungen</translation>
    </message>
    <message>
        <source>Pattern settings</source>
        <translation>Mustereinstellungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Musteranzahl</translation>
    </message>
    <message>
        <source>Encoder3,4 use</source>
        <translation>Encoder 3,4 verwenden</translation>
    </message>
    <message>
        <source>Right side encoder</source>
        <translation>Rechter Encoder</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[Impulse/cm]</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Encoder 1 pulse count</source>
        <translation>Impulszahl Encoder 1</translation>
    </message>
    <message>
        <source>Encoder 2 pulse count</source>
        <translation>Impulszahl Encoder 2</translation>
    </message>
    <message>
        <source>Encoder 3 pulse count</source>
        <translation>Impulszahl Encoder 3</translation>
    </message>
    <message>
        <source>Encoder 4 pulse count</source>
        <translation>Impulszahl Encoder 4</translation>
    </message>
    <message>
        <source>Input for Encoder 3</source>
        <translation>Eingang für Encoder 3</translation>
    </message>
    <message>
        <source>Input for Encoder 4</source>
        <translation>Eingang für Encoder 4</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>FTS-Breite</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Musterkommentar</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Unabhängige Prüfung</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Winkelgeschwindigkeitsüberwachung</translation>
    </message>
</context>
<context>
    <name>AngularSpeedTableCornerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Velocity Range</source>
        <translation>Geschwindigkeitsbereich</translation>
    </message>
</context>
<context>
    <name>AngularVelocityCalculator</name>
    <message>
        <source>Left
Encoder
Speed</source>
        <translation>Links
Encoder
Geschwindigkeit</translation>
    </message>
    <message>
        <source>Right
Encoder
Speed</source>
        <translation>Rechts
Encoder
Geschwindigkeit</translation>
    </message>
    <message>
        <source>Angular Velocity Calculator</source>
        <translation>Winkelgeschwindigkeitsrechner</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Angular Velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>[cm / sec]</source>
        <translation>[cm / s]</translation>
    </message>
    <message>
        <source>[deg / sec]</source>
        <translation>[Grad / s]</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>-2000 - 2000  [cm / sec]</source>
        <translation>-2000 - 2000  [cm / s]</translation>
    </message>
    <message>
        <source>AGV Width</source>
        <translation>AGV-Breite</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Encoder 1, 2 Velocity</source>
        <translation>Geschwindigkeit Encoder 1, 2</translation>
    </message>
    <message>
        <source>Encoder 3, 4 Velocity</source>
        <translation>Geschwindigkeit Encoder 3, 4</translation>
    </message>
    <message>
        <source>Area %0</source>
        <translation>Bereich %0</translation>
    </message>
</context>
<context>
    <name>AreaActionMenu</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Änderungen wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the current Area</source>
        <translation>Aktuellen Bereich kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the current Area</source>
        <translation>Aktuellen Bereich ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste into the current Area</source>
        <translation>In den aktuellen Bereich einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the current Area</source>
        <translation>Aktuellen Bereich löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete All Areas</source>
        <translation>Alle Bereiche löschen</translation>
    </message>
</context>
<context>
    <name>AreaEditionWidget</name>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Area Input Pattern</source>
        <translation>Bereichseingangsmuster</translation>
    </message>
    <message>
        <source>Max: %1</source>
        <translation>Max.: %1</translation>
    </message>
    <message>
        <source>Unsupported characters from the area comment is removed.</source>
        <translation>Nicht unterstützte Zeichen wurden aus dem Bereichskommentar entfernt.</translation>
    </message>
    <message>
        <source>Scan skip count function is disabled.</source>
        <translation>Die Funktion Scan-Überspringzahl ist deaktiviert.</translation>
    </message>
    <message>
        <source>Unsupported scan skip count is reset to default.</source>
        <translation>Nicht unterstützte Scan-Überspringzahl wurde auf den Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unsupported response time is reset to the nearest value.</source>
        <translation>Nicht unterstützte Ansprechzeit wurde auf den nächstgelegenen Wert gesetzt.</translation>
    </message>
    <message>
        <source>Minimum detection width is modified to 70mm.</source>
        <translation>Die minimale Erkennungsbreite wurde auf 70 mm geändert.</translation>
    </message>
    <message>
        <source>Active area count is insufficient.</source>
        <translation>Die Anzahl aktiver Bereiche reicht nicht aus.</translation>
    </message>
    <message>
        <source>Area configuration is invalid.</source>
        <translation>Die Bereichskonfiguration ist ungültig.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>Der angeschlossene Sensor unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>Die Datei unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Einzelheiten finden Sie im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>XML file format is not supported.</source>
        <translation>Das XML-Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>XML file could not be imported.</source>
        <translation>Die XML-Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Please check the content of the file.</source>
        <translation>Bitte prüfen Sie den Inhalt der Datei.</translation>
    </message>
    <message>
        <source>XML file could not be exported.</source>
        <translation>Die XML-Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>XML file is imported successfully.</source>
        <translation>Die XML-Datei wurde erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Please verify imported data before proceeding.</source>
        <translation>Bitte prüfen Sie die importierten Daten, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A(Inv)</source>
        <translation>A(inv.)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B(Inv)</source>
        <translation>B(inv.)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C(Inv)</source>
        <translation>C(inv.)</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D(Inv)</source>
        <translation>D(inv.)</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>E(Inv)</source>
        <translation>E(inv.)</translation>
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
        <translation>Winkel : %1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Schritt : %1</translation>
    </message>
</context>
<context>
    <name>AreaObject</name>
    <message>
        <source>Laser OFF</source>
        <translation>Laser AUS</translation>
    </message>
</context>
<context>
    <name>AreaPreview</name>
    <message>
        <source>No Area</source>
        <translation>Kein Bereich</translation>
    </message>
    <message>
        <source>Laser OFF</source>
        <translation>Laser AUS</translation>
    </message>
</context>
<context>
    <name>AreaReportWidget</name>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Ausschalt-Ansprechzeit</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Bereichsnummer</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Bereichskommentar</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Anzahl übersprungener Scans</translation>
    </message>
    <message>
        <source>Rain filter</source>
        <translation>Regenfilter</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max. Schutzabstand</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Not used muting</source>
        <translation>Nicht verwendetes Muting</translation>
    </message>
</context>
<context>
    <name>AreaSelectorActionMenu</name>
    <message>
        <source>XML File</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Save XML file</source>
        <translation>XML-Datei speichern</translation>
    </message>
    <message>
        <source>Open XML file</source>
        <translation>XML-Datei öffnen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>AreaSequenceSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Area sequence settings (Enabled)</source>
        <translation>Bereichssequenz-Einstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Select all combinations</source>
        <translation>Alle Kombinationen auswählen</translation>
    </message>
</context>
<context>
    <name>AreaSequenceTableModel</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>Zu Bereichen</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>From area %1</source>
        <translation>Von Bereich %1</translation>
    </message>
</context>
<context>
    <name>AreaTableModel</name>
    <message>
        <source>Area has error</source>
        <translation>Bereich ist fehlerhaft</translation>
    </message>
    <message>
        <source>Area is valid</source>
        <translation>Bereich ist gültig</translation>
    </message>
</context>
<context>
    <name>AreaTeachingForm</name>
    <message>
        <source>Teaching Control</source>
        <translation>Teaching-Steuerung</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Alle Punkte anzeigen</translation>
    </message>
    <message>
        <source>Teaching is applied to the full field view</source>
        <translation>Das Teaching gilt für das gesamte Sichtfeld</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Kontrollpunkte XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Kontrollpunkte polar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>AreaView</name>
    <message>
        <source>Regions Settings</source>
        <translation>Regioneneinstellungen</translation>
    </message>
    <message>
        <source>Area comment:</source>
        <translation>Bereichskommentar:</translation>
    </message>
    <message>
        <source>Size limit: 64 characters</source>
        <translation>Größenbegrenzung: 64 Zeichen</translation>
    </message>
    <message>
        <source>Scan skip count:</source>
        <translation>Scan-Auslassungen:</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>Sichtbarkeit der Totzone</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
</context>
<context>
    <name>ArrowProcessWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Load from SD card</source>
        <translation>Von SD-Karte laden</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Detailed Function</source>
        <translation>Detaillierte Funktion</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Save to SD card</source>
        <translation>Auf SD-Karte speichern</translation>
    </message>
    <message>
        <source>Read from sensor</source>
        <translation>Vom Sensor lesen</translation>
    </message>
    <message>
        <source>Transmit to sensor</source>
        <translation>An Sensor übertragen</translation>
    </message>
</context>
<context>
    <name>CheckBoxManager</name>
    <message>
        <source>Checked</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>CircleDrawForm</name>
    <message>
        <source>Circle numeric input</source>
        <translation>Kreis numerisch eingeben</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF ausgeben</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Projektbericht speichern</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Berichtsdatei (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>Die Berichtsdatei wurde gespeichert.</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>Die Berichtsdatei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>ContaminationDiagnosticWidget</name>
    <message>
        <source>Contamination status</source>
        <translation>Verschmutzungsstatus</translation>
    </message>
    <message>
        <source>No contamination</source>
        <translation>Keine Verschmutzung</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <source>Contamination error</source>
        <translation>Verschmutzungsfehler</translation>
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
        <translation>Pkt</translation>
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
        <translation>Th [°]</translation>
    </message>
</context>
<context>
    <name>DefinitionTexts</name>
    <message>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
</context>
<context>
    <name>DetectionLogModel</name>
    <message>
        <source>Protection%1</source>
        <translation>Schutz%1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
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
        <translation>Bereich</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>Keine Erkennungsprotokolle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Master/slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>DetectionLogReportWidget</name>
    <message>
        <source>Update time</source>
        <translation>Aktualisierungszeit</translation>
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
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>DrawToolFrame</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line numeric input</source>
        <translation>Linie numerisch eingeben</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Multi-Line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Multi-Line numeric input</source>
        <translation>Polylinie numerisch eingeben</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Square numeric input</source>
        <translation>Rechteck numerisch eingeben</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle numeric input</source>
        <translation>Kreis numerisch eingeben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teachen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings (Enabled)</source>
        <translation>Schutz 1 - EDM-Einstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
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
        <translation>Ausschaltverzögerung</translation>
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
        <translation>Schutz 2 - EDM-Einstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM-Einstellungen</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Aktiviert)</translation>
    </message>
    <message>
        <source>Protection 1 - EDM settings</source>
        <translation>Schutz 1 - EDM-Einstellungen</translation>
    </message>
    <message>
        <source>Protection 2 - EDM settings</source>
        <translation>Schutz 2 - EDM-Einstellungen</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Deaktiviert)</translation>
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
        <translation>Bereich %1%2</translation>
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
        <translation>Encodereingang</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>[count/scan]</source>
        <translation>[Impulse/Scan]</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/s]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[°/s]</translation>
    </message>
    <message>
        <source>Forward(+)</source>
        <translation>Vorwärts(+)</translation>
    </message>
    <message>
        <source>Reverse(-)</source>
        <translation>Rückwärts(-)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>AGV status</source>
        <translation>AGV-Status</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Final Velocity</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <source>Final Angular Velocity</source>
        <translation>Endwinkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Pulse Count</source>
        <translation>Impulszahl</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>Musterauswahl</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 Muster</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <source>0 - %1 [%]</source>
        <translation>0 - %1 [%]</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Encoder input settings (Enabled)</source>
        <translation>Encodereingangseinstellungen (aktiviert)</translation>
    </message>
    <message>
        <source>Warning: Select the velocity such that the required safety distance does not exceed 5m.</source>
        <translation>Warnung: Wählen Sie die Geschwindigkeit so, dass der erforderliche Sicherheitsabstand 5 m nicht überschreitet.</translation>
    </message>
    <message>
        <source>Warning: Encoder pulses must have the same value as master setting.</source>
        <translation>Warnung: Die Encoderimpulse müssen denselben Wert wie die Master-Einstellung haben.</translation>
    </message>
    <message>
        <source>Encoder input 1,2 settings</source>
        <translation>Einstellungen Encodereingang 1,2</translation>
    </message>
    <message>
        <source>Error tolerance</source>
        <translation>Fehlertoleranz</translation>
    </message>
    <message>
        <source>0 - 80 [%]</source>
        <translation>0 - 80 [%]</translation>
    </message>
    <message>
        <source>ENC signal</source>
        <translation>ENC-Signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Encoder1 pulse</source>
        <translation>Impulse Encoder1</translation>
    </message>
    <message>
        <source>Encoder2 pulse</source>
        <translation>Impulse Encoder2</translation>
    </message>
    <message>
        <source>50 - 1000 [count/cm]</source>
        <translation>50 - 1000 [Impulse/cm]</translation>
    </message>
    <message>
        <source>Min velocity : </source>
        <translation>Min. Geschwindigkeit : </translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/s]</translation>
    </message>
    <message>
        <source>Max velocity : </source>
        <translation>Max. Geschwindigkeit : </translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Anzahl der Muster</translation>
    </message>
    <message>
        <source>Encoder input 3,4 settings</source>
        <translation>Einstellungen Encodereingang 3,4</translation>
    </message>
    <message>
        <source>Encoder3 pulse</source>
        <translation>Impulse Encoder3</translation>
    </message>
    <message>
        <source>Encoder4 pulse</source>
        <translation>Impulse Encoder4</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>Eingang für Encoder3</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>Eingang für Encoder4</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>10 - 500 [cm]</source>
        <translation>10 - 500 [cm]</translation>
    </message>
    <message>
        <source>PatternComment</source>
        <translation>Musterkommentar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>EncoderPatternModel</name>
    <message>
        <source>Pattern %1</source>
        <translation>Muster %1</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Static input</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder-Eingang</translation>
    </message>
</context>
<context>
    <name>EncoderPatternSetting</name>
    <message>
        <source>Static input</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encoder-Eingang</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
</context>
<context>
    <name>EncoderPatternStackedWidget</name>
    <message>
        <source>Velocity[cm/s]</source>
        <translation>Geschwindigkeit [cm/s]</translation>
    </message>
    <message>
        <source>Angular Velocity[deg/s]</source>
        <translation>Winkelgeschwindigkeit [°/s]</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>Von Geschwindigkeit [cm/s]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>Bis Geschwindigkeit [cm/s]</translation>
    </message>
    <message>
        <source>Encoder1</source>
        <translation>Encoder 1</translation>
    </message>
    <message>
        <source>Encoder velocity</source>
        <translation>Encodergeschwindigkeit</translation>
    </message>
    <message>
        <source>Encoder2</source>
        <translation>Encoder 2</translation>
    </message>
    <message>
        <source>Encoder3</source>
        <translation>Encoder 3</translation>
    </message>
    <message>
        <source>Encoder4</source>
        <translation>Encoder 4</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>From velocity [deg/sec]</source>
        <translation>Von Winkelgeschwindigkeit [°/s]</translation>
    </message>
    <message>
        <source>To velocity [deg/sec]</source>
        <translation>Bis Winkelgeschwindigkeit [°/s]</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>Die Zwischenablage enthält mehr Einträge, als die Liste aufnehmen kann</translation>
    </message>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Static input setting</source>
        <translation>Einstellung statischer Eingang</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -10 to 9 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -10 bis 9 [cm/s] sind ungültig.</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <source>Independent monitoring</source>
        <translation>Unabhängige Überwachung</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Winkelgeschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <source>Warning: The velocity monitoring is disabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>Warnung: Die Geschwindigkeitsüberwachung ist ausgeschaltet.
 Abweichungen zwischen den Encodergeschwindigkeiten werden nicht erkannt.</translation>
    </message>
    <message>
        <source>Warning: The independent check is enabled.
 Encoders velocity disparity would not be detected.</source>
        <translation>Warnung: Die unabhängige Prüfung ist eingeschaltet.
 Abweichungen zwischen den Encodergeschwindigkeiten werden nicht erkannt.</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encodereingangseinstellungen</translation>
    </message>
    <message>
        <source>Velocity devided count</source>
        <translation>Anzahl der Geschwindigkeitsbereiche</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Angular velocity devided count</source>
        <translation>Anzahl der Winkelgeschwindigkeitsbereiche</translation>
    </message>
    <message>
        <source>AngularVelocityCalculator</source>
        <translation>Winkelgeschwindigkeitsrechner</translation>
    </message>
    <message>
        <source>Warning: Values within the range from -9 to 10 [cm/sec] are invalid.</source>
        <translation>Warnung: Werte im Bereich von -9 bis 10 [cm/s] sind ungültig.</translation>
    </message>
</context>
<context>
    <name>EncoderSpeedTableModel</name>
    <message>
        <source>Area %1%2</source>
        <translation>Bereich %1%2</translation>
    </message>
    <message>
        <source>From velocity [cm/sec]</source>
        <translation>Von Geschwindigkeit [cm/s]</translation>
    </message>
    <message>
        <source>To velocity [cm/sec]</source>
        <translation>Bis Geschwindigkeit [cm/s]</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Bereich auswählen</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_MZC</name>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff des Herstellers erforderlich.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Kommunikationsfehler.</translation>
    </message>
    <message>
        <source>Check the connection line with the master controller.</source>
        <translation>Prüfen Sie die Verbindungsleitung zur Master-Steuerung.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Die Sensorkonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Konfigurieren Sie den Sensor neu.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Der Eingangsbereich liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Prüfen Sie die Einstellung der aktiven Bereichsanzahl oder die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normale und invertierte Bereichseingangssignale stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Prüfen Sie die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>Der Bereich ist mit den aktuellen Bereichsfolge-Einstellungen nicht erreichbar.</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>Prüfen Sie die Bereichsfolge-Einstellungen.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>Die Encoder-Geschwindigkeit übersteigt die höchste unterstützte Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>Prüfen Sie die Spezifikation des Encoders.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Die Abweichung zwischen den Encodern überschreitet das Zeitlimit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Prüfen Sie den Encoder und die Einstellungen.</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>Für die aktuelle Encoder-Geschwindigkeit ist kein Bereich eingestellt.</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>Stellen Sie für diese Geschwindigkeit einen Bereich ein.</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>Der gewählte statische Eingang ist als nicht verwendet markiert.</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>Prüfen Sie die Encoder-Einstellungen.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>Die Encoder-Geschwindigkeit übersteigt die höchste eingestellte Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Der Motor läuft nicht stabil.</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>Prüfen Sie den Störpegel der Umgebung und die Montage.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laserfehler.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Störsignale wurden erkannt.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Prüfen Sie die Umgebung und beseitigen Sie die Störquelle.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Fehler der Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>Prüfen Sie die Spezifikation der Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Fehler der Spannungs- und Stromversorgung.</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>Prüfen Sie die Spezifikation der Stromversorgung.</translation>
    </message>
    <message>
        <source>Sensor reset input error.</source>
        <translation>Fehler am Reset-Eingang des Sensors.</translation>
    </message>
    <message>
        <source>Check the reset input signal.</source>
        <translation>Prüfen Sie das Reset-Eingangssignal.</translation>
    </message>
    <message>
        <source>Communication reset input error.</source>
        <translation>Fehler am Kommunikations-Reset-Eingang.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Ein Objekt befindet sich im Nahbereich oder die Optikscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Entfernen Sie das Objekt oder reinigen Sie die Optikscheibe.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Fehler durch gegenseitige Störung.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Ändern Sie die Ausrichtung der Montage.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Die Betätigung des Reset-Eingangs überschreitet die Grenze.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Prüfen Sie die Steuerung.</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>Der Abstand zum Referenzobjekt hat sich geändert.</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>Prüfen Sie, ob der Sensor verschoben wurde oder das Referenzobjekt fehlt.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Die Optikscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Reinigen Sie die Optikscheibe.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Die Optikscheibe ist entfernt oder verschmutzt.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Tauschen oder reinigen Sie die Scheibe.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Die Kalibrierung der Optikscheibe ist nach dem Austausch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Das Gerät ist im Auslieferungszustand.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Konfigurieren Sie das Gerät.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RV</name>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff des Herstellers erforderlich.</translation>
    </message>
    <message>
        <source>Sensor configuration is incomplete.</source>
        <translation>Die Sensorkonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <source>Reconfigure the sensor.</source>
        <translation>Konfigurieren Sie den Sensor neu.</translation>
    </message>
    <message>
        <source>Input area is out of range.</source>
        <translation>Der Eingangsbereich liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Check the active area count settings or the area input signals.</source>
        <translation>Prüfen Sie die Einstellung der aktiven Bereichsanzahl oder die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Normal and inverted area input signals mismatch.</source>
        <translation>Normale und invertierte Bereichseingangssignale stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Check the area input signals.</source>
        <translation>Prüfen Sie die Bereichseingangssignale.</translation>
    </message>
    <message>
        <source>Area is not accessible with the current area sequence settings.</source>
        <translation>Der Bereich ist mit den aktuellen Bereichsfolge-Einstellungen nicht erreichbar.</translation>
    </message>
    <message>
        <source>Check the area sequence settings.</source>
        <translation>Prüfen Sie die Bereichsfolge-Einstellungen.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds maximum supported velocity.</source>
        <translation>Die Encoder-Geschwindigkeit übersteigt die höchste unterstützte Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Check the encoder specification.</source>
        <translation>Prüfen Sie die Spezifikation des Encoders.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Die Abweichung zwischen den Encodern überschreitet das Zeitlimit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Prüfen Sie den Encoder und die Einstellungen.</translation>
    </message>
    <message>
        <source>Area is not set for current encoder velocity.</source>
        <translation>Für die aktuelle Encoder-Geschwindigkeit ist kein Bereich eingestellt.</translation>
    </message>
    <message>
        <source>Configure an area for this velocity.</source>
        <translation>Stellen Sie für diese Geschwindigkeit einen Bereich ein.</translation>
    </message>
    <message>
        <source>Selected static input is marked as un-used.</source>
        <translation>Der gewählte statische Eingang ist als nicht verwendet markiert.</translation>
    </message>
    <message>
        <source>Check the encoder settings.</source>
        <translation>Prüfen Sie die Encoder-Einstellungen.</translation>
    </message>
    <message>
        <source>Encoder velocity exceeds the maximum defined velocity.</source>
        <translation>Die Encoder-Geschwindigkeit übersteigt die höchste eingestellte Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Motor is unstable.</source>
        <translation>Der Motor läuft nicht stabil.</translation>
    </message>
    <message>
        <source>Check the environment noise level and mounting.</source>
        <translation>Prüfen Sie den Störpegel der Umgebung und die Montage.</translation>
    </message>
    <message>
        <source>Communication error between the master and slave units.</source>
        <translation>Kommunikationsfehler zwischen Master- und Slave-Einheit.</translation>
    </message>
    <message>
        <source>Check the master/slave connection.</source>
        <translation>Prüfen Sie die Master/Slave-Verbindung.</translation>
    </message>
    <message>
        <source>Laser error.</source>
        <translation>Laserfehler.</translation>
    </message>
    <message>
        <source>Interfering signals are detected.</source>
        <translation>Störsignale wurden erkannt.</translation>
    </message>
    <message>
        <source>Check the environment and remove the interference source.</source>
        <translation>Prüfen Sie die Umgebung und beseitigen Sie die Störquelle.</translation>
    </message>
    <message>
        <source>Operating temperature error.</source>
        <translation>Fehler der Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Check the operating temperature specification.</source>
        <translation>Prüfen Sie die Spezifikation der Betriebstemperatur.</translation>
    </message>
    <message>
        <source>Voltage and current supply error.</source>
        <translation>Fehler der Spannungs- und Stromversorgung.</translation>
    </message>
    <message>
        <source>Check the power supply specification.</source>
        <translation>Prüfen Sie die Spezifikation der Stromversorgung.</translation>
    </message>
    <message>
        <source>OSSD current exceeds the specification.</source>
        <translation>Der OSSD-Strom überschreitet die Spezifikation.</translation>
    </message>
    <message>
        <source>Slave unit 1 is reporting error.</source>
        <translation>Slave-Einheit 1 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 1.</source>
        <translation>Prüfen Sie den Fehlercode an Slave-Einheit 1.</translation>
    </message>
    <message>
        <source>Slave unit 2 is reporting error.</source>
        <translation>Slave-Einheit 2 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 2.</source>
        <translation>Prüfen Sie den Fehlercode an Slave-Einheit 2.</translation>
    </message>
    <message>
        <source>Slave unit 3 is reporting error.</source>
        <translation>Slave-Einheit 3 meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on slave unit 3.</source>
        <translation>Prüfen Sie den Fehlercode an Slave-Einheit 3.</translation>
    </message>
    <message>
        <source>Master unit is reporting error.</source>
        <translation>Die Master-Einheit meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Check the error code on master unit.</source>
        <translation>Prüfen Sie den Fehlercode an der Master-Einheit.</translation>
    </message>
    <message>
        <source>Object is in close range or contamination on the optical window is present.</source>
        <translation>Ein Objekt befindet sich im Nahbereich oder die Optikscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Remove the object or clean the optical window.</source>
        <translation>Entfernen Sie das Objekt oder reinigen Sie die Optikscheibe.</translation>
    </message>
    <message>
        <source>Mutual interference error.</source>
        <translation>Fehler durch gegenseitige Störung.</translation>
    </message>
    <message>
        <source>Change the mounting alignment.</source>
        <translation>Ändern Sie die Ausrichtung der Montage.</translation>
    </message>
    <message>
        <source>SD card detection error.</source>
        <translation>Fehler bei der Erkennung der SD-Karte.</translation>
    </message>
    <message>
        <source>Remove the card and try again.</source>
        <translation>Entfernen Sie die Karte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OSSD(s) diagnostic error.</source>
        <translation>Diagnosefehler der OSSD(s).</translation>
    </message>
    <message>
        <source>Check the OSSD(s) connection.</source>
        <translation>Prüfen Sie den Anschluss der OSSD(s).</translation>
    </message>
    <message>
        <source>EDM1 error.</source>
        <translation>EDM1-Fehler.</translation>
    </message>
    <message>
        <source>Check the controlled machine and signal connection.</source>
        <translation>Prüfen Sie die gesteuerte Maschine und den Signalanschluss.</translation>
    </message>
    <message>
        <source>EDM2 error.</source>
        <translation>EDM2-Fehler.</translation>
    </message>
    <message>
        <source>Reset Input activation exceeds the limit.</source>
        <translation>Die Betätigung des Reset-Eingangs überschreitet die Grenze.</translation>
    </message>
    <message>
        <source>Check the controller.</source>
        <translation>Prüfen Sie die Steuerung.</translation>
    </message>
    <message>
        <source>Distance to the reference object has changed.</source>
        <translation>Der Abstand zum Referenzobjekt hat sich geändert.</translation>
    </message>
    <message>
        <source>Check for sensor&apos;s displacement and the absence of reference object.</source>
        <translation>Prüfen Sie, ob der Sensor verschoben wurde oder das Referenzobjekt fehlt.</translation>
    </message>
    <message>
        <source>Optical window is contaminated.</source>
        <translation>Die Optikscheibe ist verschmutzt.</translation>
    </message>
    <message>
        <source>Clean the optical window.</source>
        <translation>Reinigen Sie die Optikscheibe.</translation>
    </message>
    <message>
        <source>Optical window is removed or contaminated.</source>
        <translation>Die Optikscheibe ist entfernt oder verschmutzt.</translation>
    </message>
    <message>
        <source>Replace or clean the window.</source>
        <translation>Tauschen oder reinigen Sie die Scheibe.</translation>
    </message>
    <message>
        <source>Optical window calibration is incomplete after replacement.</source>
        <translation>Die Kalibrierung der Optikscheibe ist nach dem Austausch nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Device is in factory default state.</source>
        <translation>Das Gerät ist im Auslieferungszustand.</translation>
    </message>
    <message>
        <source>Configure the device.</source>
        <translation>Konfigurieren Sie das Gerät.</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>SD card initialization error.</source>
        <translation>Fehler bei der Initialisierung der SD-Karte.</translation>
    </message>
    <message>
        <source>SD card file content error.</source>
        <translation>Fehler im Dateiinhalt der SD-Karte.</translation>
    </message>
    <message>
        <source>Check the setting file in the SD card.</source>
        <translation>Prüfen Sie die Einstellungsdatei auf der SD-Karte.</translation>
    </message>
</context>
<context>
    <name>ErrorDetail_RVA</name>
    <message>
        <source>Internal system error.</source>
        <translation>Interner Systemfehler.</translation>
    </message>
    <message>
        <source>Manufacturer intervention needed.</source>
        <translation>Eingriff des Herstellers erforderlich.</translation>
    </message>
    <message>
        <source>Encoder is unstable, please check the noise or the connection state of the encoder.</source>
        <translation>Der Encoder ist instabil; prüfen Sie Störungen oder den Anschluss des Encoders.</translation>
    </message>
    <message>
        <source>Encoders disparity exceeds the time limit.</source>
        <translation>Die Abweichung zwischen den Encodern überschreitet das Zeitlimit.</translation>
    </message>
    <message>
        <source>Check the encoder and the settings.</source>
        <translation>Prüfen Sie den Encoder und die Einstellungen.</translation>
    </message>
    <message>
        <source>Area input mode differs between master and slave. Please match the settings.</source>
        <translation>Der Bereichseingangsmodus unterscheidet sich zwischen Master und Slave. Bitte gleichen Sie die Einstellungen an.</translation>
    </message>
    <message>
        <source>Multuple masters are detected in the system, please check the configuration of all devices.</source>
        <translation>Im System wurden mehrere Master erkannt; prüfen Sie die Konfiguration aller Geräte.</translation>
    </message>
    <message>
        <source>Operation mode setting is different on master and slave, please check the device configuration.</source>
        <translation>Die Einstellung des Betriebsmodus unterscheidet sich zwischen Master und Slave; prüfen Sie die Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Area count setting is different on master and slave, please check the device configuration.</source>
        <translation>Die Einstellung der Bereichsanzahl unterscheidet sich zwischen Master und Slave; prüfen Sie die Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Encoder input settingis different on master and slave, please check the device configuration.</source>
        <translation>Die Encoder-Eingangseinstellung unterscheidet sich zwischen Master und Slave; prüfen Sie die Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Input E usage setting is different on master and slave, please check the device configuration.</source>
        <translation>Die Verwendung von Eingang E unterscheidet sich zwischen Master und Slave; prüfen Sie die Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Encoder pattern setting is different on master and slave, please check the device configuration</source>
        <translation>Die Encoder-Mustereinstellung unterscheidet sich zwischen Master und Slave; prüfen Sie die Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Error related to the device configuration.</source>
        <translation>Fehler in der Gerätekonfiguration.</translation>
    </message>
    <message>
        <source>Reconfigure the device.</source>
        <translation>Konfigurieren Sie das Gerät neu.</translation>
    </message>
</context>
<context>
    <name>ErrorLogModel</name>
    <message>
        <source>No Errors</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>EthernetConnectionWidgetForm</name>
    <message>
        <source>Ethernet Connection</source>
        <translation>Ethernet-Verbindung</translation>
    </message>
    <message>
        <source>Connect to device</source>
        <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
        <source>Disconnect from device</source>
        <translation>Vom Gerät trennen</translation>
    </message>
    <message>
        <source>192.168.0.10</source>
        <translation>192.168.0.10</translation>
    </message>
</context>
<context>
    <name>EventLogRecorderWidget</name>
    <message>
        <source>Please specify a folder!</source>
        <translation>Bitte einen Ordner angeben!</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Log duration before and after
 the Protection output is off</source>
        <translation>Aufzeichnungsdauer vor und nach
 dem Abschalten des Schutzausgangs</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Log recording.</source>
        <translation>Aufzeichnung läuft.</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Messdatei speichern</translation>
    </message>
</context>
<context>
    <name>FileAreaManager</name>
    <message>
        <source>No project file kind opens this file.</source>
        <translation>Keine Projektdateiart kann diese Datei öffnen.</translation>
    </message>
    <message>
        <source>No project file kind saves this file.</source>
        <translation>Keine Projektdateiart kann diese Datei speichern.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
</context>
<context>
    <name>FileTransmitWidget</name>
    <message>
        <source>Enter 7 digits serial number and 8 digits password.</source>
        <translation>Geben Sie die 7-stellige Seriennummer und das 8-stellige Passwort ein.</translation>
    </message>
    <message>
        <source>FoE settings</source>
        <translation>FoE-Einstellungen</translation>
    </message>
    <message>
        <source>Device count:</source>
        <translation>Anzahl der Geräte:</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Target devices:</source>
        <translation>Zielgeräte:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>IP settings</source>
        <translation>IP-Einstellungen</translation>
    </message>
    <message>
        <source>Exclude  IP address settings</source>
        <translation>IP-Adresseinstellungen ausschließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enter product serial number and 8 digits password.</source>
        <translation>Geben Sie die Produkt-Seriennummer und das 8-stellige Passwort ein.</translation>
    </message>
    <message>
        <source>SD card settings</source>
        <translation>SD-Karten-Einstellungen</translation>
    </message>
    <message>
        <source>The clipboard has records exeeding the list capability</source>
        <translation>Die Zwischenablage enthält mehr Einträge, als die Liste aufnehmen kann</translation>
    </message>
    <message>
        <source>Select SD card</source>
        <translation>SD-Karte auswählen</translation>
    </message>
    <message>
        <source>SD card settings could not be saved.</source>
        <translation>Die SD-Karten-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>FoE settings could not be saved.</source>
        <translation>Die FoE-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Übertragung erfolgreich.</translation>
    </message>
</context>
<context>
    <name>FunctionModel</name>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Fensterverschmutzungsfehler</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Fensterverschmutzungswarnung</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronsignal</translation>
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
        <translation>Erfassung</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Schutz1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Waring1, 2</source>
        <translation>Schutz1 + Warnung1, 2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7-Segment-Anzeige</translation>
    </message>
    <message>
        <source>Upside down configuration</source>
        <translation>Überkopfmontage</translation>
    </message>
    <message>
        <source>Auxiliary outputs</source>
        <translation>Hilfsausgänge</translation>
    </message>
    <message>
        <source>Auxiliary output1</source>
        <translation>Hilfsausgang1</translation>
    </message>
    <message>
        <source>Auxiliary output2</source>
        <translation>Hilfsausgang2</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Bereichssequenz</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Anzahl Slaves</translation>
    </message>
    <message>
        <source>Use the OSSD output</source>
        <translation>OSSD-Ausgang verwenden</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <source>Area configuration</source>
        <translation>Bereichskonfiguration</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Scan-Überspringungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Rain/Dist filter</source>
        <translation>Regen-/Staubfilter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>FunctionReportWidget</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max. Schutzabstand</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[sec]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Nur Status</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Abstand aller Schritte</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT-Kommunikation verwenden</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Reset/RES_REQ %1</source>
        <translation>Reset/RES_REQ-%1</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>Start-/Wiederanlaufeinstellung</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>Eigene Einstellung bei Master/Slave-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>MUTING/OVERRIDE %1</source>
        <translation>MUTING/OVERRIDE-%1</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting-Eingangsreihenfolge</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Zeitabstand zwischen den Eingängen</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximale Muting-Dauer</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximale Override-Dauer</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Erfassungseinstellungen</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP-Einstellungen</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM-Einstellungen</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Referenzüberwachungseinstellungen</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Verriegelungseinstellungen</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting-Einstellungen</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Bereichsfolgeeinstellungen</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>Master-Slave-Einstellungen</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7-Segment-Anzeige</translation>
    </message>
    <message>
        <source>Auxiliary output</source>
        <translation>Hilfsausgang</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <source>Reset Request</source>
        <translation>Rücksetzanforderung</translation>
    </message>
    <message>
        <source>Muting Output</source>
        <translation>Muting-Ausgang</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Fensterverschmutzungsfehler</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Fensterverschmutzungswarnung</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronsignal</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Schutz1, 2</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Schutz1 + Warnung1, 2</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>Umgedreht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Zielmodus</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>Auf Anfrage</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Kommunikationsmodus</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Aus-Ansprechzeit</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Anzahl Slaves</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>Slave-Ausgänge verwenden</translation>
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
        <translation>Zu Bereichen</translation>
    </message>
    <message>
        <source>From area%1</source>
        <translation>Von Bereich%1</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>FunctionSelector</name>
    <message>
        <source>Sensing</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Bereichssequenz</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pin assignment</source>
        <translation>Pinbelegung</translation>
    </message>
    <message>
        <source>For access protection (vertical) application, the reference segments should be configured on each side such that displacements are detected easily.</source>
        <translation>Bei Zugangsabsicherung (vertikale Anwendung) sollten die Referenzsegmente auf jeder Seite so eingerichtet werden, dass Verschiebungen leicht erkannt werden.</translation>
    </message>
    <message>
        <source>Refer to user&apos;s manual for detail.</source>
        <translation>Einzelheiten finden Sie im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>It is necessary to use the Interlock function with Master slave function.</source>
        <translation>Die Master-Slave-Funktion muss zusammen mit der Wiederanlaufsperre verwendet werden.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>Der angeschlossene Sensor unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>Die Datei unterstützt die aktuelle Einstellung nicht.</translation>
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
        <translation>Rücksetzanforderung1</translation>
    </message>
    <message>
        <source>Reset Request2</source>
        <translation>Rücksetzanforderung2</translation>
    </message>
    <message>
        <source>Muting Output1</source>
        <translation>Muting-Ausgang1</translation>
    </message>
    <message>
        <source>Muting Output2</source>
        <translation>Muting-Ausgang2</translation>
    </message>
</context>
<context>
    <name>GeneralReportWidget</name>
    <message>
        <source>Product identity</source>
        <translation>Produktkennung</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE-Slave-Adresse</translation>
    </message>
    <message>
        <source>Configuration ID (Complete settings)</source>
        <translation>Konfigurations-ID (vollständige Einstellungen)</translation>
    </message>
    <message>
        <source>Configuration ID (Without IP configuration and Date)</source>
        <translation>Konfigurations-ID (ohne IP-Konfiguration und Datum)</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Sensor information</source>
        <translation>Sensorinformationen</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet-Informationen</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Produktkennung</translation>
    </message>
    <message>
        <source>Size limit : 64 characters </source>
        <translation>Längenbegrenzung : 64 Zeichen </translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Size limit : 50 characters </source>
        <translation>Längenbegrenzung : 50 Zeichen </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE-Slave-Adresse</translation>
    </message>
    <message>
        <source>Ethernet information</source>
        <translation>Ethernet-Angaben</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>Zeitüberschreitung der TCP-Neuübertragung</translation>
    </message>
    <message>
        <source>Warning: Settings less than 1 second may affect the network as network traffic might increase.</source>
        <translation>Warnung: Werte unter 1 Sekunde können das Netzwerk beeinträchtigen, da der Netzwerkverkehr zunehmen kann.</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Fensterverschmutzungsfehler</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Fensterverschmutzungswarnung</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronsignal</translation>
    </message>
</context>
<context>
    <name>IOTableModel</name>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Status graph</source>
        <translation>Zustandsverlauf</translation>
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
        <translation>s</translation>
    </message>
    <message>
        <source>TCP Retransmission time out</source>
        <translation>Zeitüberschreitung der TCP-Neuübertragung</translation>
    </message>
</context>
<context>
    <name>ImportModelSelectorWidget</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Select File / Create File Version</source>
        <translation>Datei auswählen / Dateiversion</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Import Model/Version</source>
        <translation>Modell/Version für den Import</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>Diese Datei wird nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>InputOutputWidget</name>
    <message>
        <source>IOControl</source>
        <translation>E/A-Steuerung</translation>
    </message>
    <message>
        <source>Area number</source>
        <translation>Bereichsnummer</translation>
    </message>
    <message>
        <source>Error number</source>
        <translation>Fehlernummer</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Pattern number</source>
        <translation>Musternummer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Error detail</source>
        <translation>Fehlerdetail</translation>
    </message>
    <message>
        <source>Error details</source>
        <translation>Fehlerdetails</translation>
    </message>
    <message>
        <source>[cm/sec]</source>
        <translation>[cm/s]</translation>
    </message>
    <message>
        <source>[deg/sec]</source>
        <translation>[°/s]</translation>
    </message>
</context>
<context>
    <name>InterlockSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Protection 1 - Interlock settings (Enabled)</source>
        <translation>Schutz 1 - Verriegelungseinstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Reset/RES_REQ signal</source>
        <translation>Reset/RES_REQ-Signal</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 s</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 s</translation>
    </message>
    <message>
        <source>Protection 2 - Interlock settings (Enabled)</source>
        <translation>Schutz 2 - Verriegelungseinstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Protection 3 - Interlock settings (Enabled)</source>
        <translation>Schutz 3 - Verriegelungseinstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Protection 4 - Interlock settings (Enabled)</source>
        <translation>Schutz 4 - Verriegelungseinstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Protection 5 - Interlock settings (Enabled)</source>
        <translation>Schutz 5 - Verriegelungseinstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Verriegelungseinstellungen</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Aktiviert)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Deaktiviert)</translation>
    </message>
</context>
<context>
    <name>InverterProxyModel</name>
    <message>
        <source>Area is confirmed</source>
        <translation>Bereich ist bestätigt</translation>
    </message>
</context>
<context>
    <name>KCheckComboBox</name>
    <message>
        <source>--Select area--</source>
        <translation>--Bereich auswählen--</translation>
    </message>
    <message>
        <source>Area %1</source>
        <translation>Bereich %1</translation>
    </message>
</context>
<context>
    <name>LineDrawForm</name>
    <message>
        <source>Line numeric input</source>
        <translation>Linie numerisch eingeben</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>LogPlayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Retrieving the sensor settings from file...</source>
        <translation>Sensoreinstellungen werden aus der Datei gelesen...</translation>
    </message>
    <message>
        <source>Measurement file could not be opened.</source>
        <translation>Die Messdatei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>LogRecorderWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Please specify a file!</source>
        <translation>Bitte eine Datei angeben!</translation>
    </message>
    <message>
        <source>Start recording to Log file</source>
        <translation>Aufzeichnung in Logdatei starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Scan limit:</source>
        <translation>Scan-Grenze:</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>Scan count:</source>
        <translation>Anzahl Scans:</translation>
    </message>
    <message>
        <source>Save measurement file</source>
        <translation>Messdatei speichern</translation>
    </message>
    <message>
        <source>Log File (*.%1)</source>
        <translation>Logdatei (*.%1)</translation>
    </message>
    <message>
        <source>Saving the Sensor settings to file...</source>
        <translation>Sensoreinstellungen werden in die Datei geschrieben...</translation>
    </message>
    <message>
        <source>File could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%0 scans were saved.</source>
        <translation>%0 Scans wurden gespeichert.</translation>
    </message>
    <message>
        <source>%0 scans</source>
        <translation>%0 Scans</translation>
    </message>
    <message>
        <source>%1 scans</source>
        <translation>%1 Scans</translation>
    </message>
    <message>
        <source>An error occurred when writing to the file.</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred when reading from the file.</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The file could not be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file could not be accessed.</source>
        <translation>Auf die Datei konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>&amp;Verbindungen</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sensor initialize</source>
        <translation>Sensor initialisieren</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet-Verbindung</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Optical Window Replacement</source>
        <translation>Austausch der Optikscheibe</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Initialization(including ethernet setting)</source>
        <translation>Initialisierung (einschließlich Ethernet-Einstellung)</translation>
    </message>
    <message>
        <source>XML file format</source>
        <translation>XML-Dateiformat</translation>
    </message>
    <message>
        <source>About Application</source>
        <translation>Über die Anwendung</translation>
    </message>
    <message>
        <source>Wire Connection</source>
        <translation>Verdrahtung</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Device configuration is incomplete!</source>
        <translation>Die Gerätekonfiguration ist unvollständig!</translation>
    </message>
    <message>
        <source>Please reconfigure the device.</source>
        <translation>Bitte konfigurieren Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>The application is initializing settings.</source>
        <translation>Die Anwendung initialisiert die Einstellungen.</translation>
    </message>
    <message>
        <source>Initializing sensor settings...</source>
        <translation>Sensoreinstellungen werden initialisiert...</translation>
    </message>
    <message>
        <source>Template file could not be opened.</source>
        <translation>Die Vorlagendatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The application is opening file.</source>
        <translation>Die Anwendung öffnet eine Datei.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Log replay requires disconnecting from sensor.</source>
        <translation>Für die Protokollwiedergabe muss die Verbindung zum Sensor getrennt werden.</translation>
    </message>
    <message>
        <source>Do you want to disconnect?</source>
        <translation>Möchten Sie die Verbindung trennen?</translation>
    </message>
    <message>
        <source>Open measurement file</source>
        <translation>Messdatei öffnen</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>Einstellungen werden aus der Datei gelesen...</translation>
    </message>
    <message>
        <source>Project could not be opened.</source>
        <translation>Das Projekt konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>Saving the settings to file...</source>
        <translation>Einstellungen werden in der Datei gespeichert...</translation>
    </message>
    <message>
        <source>Project could not be saved</source>
        <translation>Das Projekt konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>Die Datei unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <source>The application is transitioning to Start screen.</source>
        <translation>Die Anwendung wechselt zum Startbildschirm.</translation>
    </message>
    <message>
        <source>The application could not connect to the sensor.</source>
        <translation>Die Anwendung konnte keine Verbindung zum Sensor herstellen.</translation>
    </message>
    <message>
        <source>Reading the reference areas.</source>
        <translation>Referenzbereiche werden gelesen.</translation>
    </message>
    <message>
        <source>Reading the protection areas.</source>
        <translation>Schutzbereiche werden gelesen.</translation>
    </message>
    <message>
        <source>Reading the warning areas.</source>
        <translation>Warnbereiche werden gelesen.</translation>
    </message>
    <message>
        <source>Reading the muting areas.</source>
        <translation>Muting-Bereiche werden gelesen.</translation>
    </message>
    <message>
        <source>The configuration is incomplete!</source>
        <translation>Die Konfiguration ist unvollständig!</translation>
    </message>
    <message>
        <source>Please redo the configuration using USB communication.</source>
        <translation>Bitte wiederholen Sie die Konfiguration über USB.</translation>
    </message>
    <message>
        <source>This sensor does not support Ethernet communication to write settings.</source>
        <translation>Dieser Sensor unterstützt das Schreiben von Einstellungen über Ethernet nicht.</translation>
    </message>
    <message>
        <source>Disconnects the connection.</source>
        <translation>Die Verbindung wird getrennt.</translation>
    </message>
    <message>
        <source>Sensor connected</source>
        <translation>Sensor verbunden</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>Sensor getrennt</translation>
    </message>
    <message>
        <source>Sensor is in setting mode.</source>
        <translation>Der Sensor ist im Einstellmodus.</translation>
    </message>
    <message>
        <source>Normal operation will continue with the previous settings if the sensor is disconnected.</source>
        <translation>Wird der Sensor getrennt, arbeitet er mit den bisherigen Einstellungen weiter.</translation>
    </message>
    <message>
        <source>Communication with sensor failed.</source>
        <translation>Die Kommunikation mit dem Sensor ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Bitte starten Sie den Sensor neu.</translation>
    </message>
    <message>
        <source>Connection failed.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.
The application is closing the connection.</source>
        <translation>Der Sensor wurde vom Computer getrennt.
Die Anwendung schließt die Verbindung.</translation>
    </message>
    <message>
        <source>The application is transitioning to monitor mode.</source>
        <translation>Die Anwendung wechselt in den Überwachungsmodus.</translation>
    </message>
    <message>
        <source>The application is transitioning to edition mode.</source>
        <translation>Die Anwendung wechselt in den Bearbeitungsmodus.</translation>
    </message>
    <message>
        <source>Do you want to read settings from sensor?</source>
        <translation>Möchten Sie die Einstellungen aus dem Sensor lesen?</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Einstellungen werden aus dem Sensor gelesen...</translation>
    </message>
    <message>
        <source>The application is quitting.</source>
        <translation>Die Anwendung wird beendet.</translation>
    </message>
    <message>
        <source>The application is reading settings from sensor.</source>
        <translation>Die Anwendung liest die Einstellungen aus dem Sensor.</translation>
    </message>
    <message>
        <source>Sensor will be initialized.</source>
        <translation>Der Sensor wird initialisiert.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Initializing in factory default state...</source>
        <translation>Werkseinstellungen werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Sensor is initialized.</source>
        <translation>Der Sensor ist initialisiert.</translation>
    </message>
    <message>
        <source>Sensor initialization process failed.</source>
        <translation>Die Initialisierung des Sensors ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.
Please check the sensor sepcification.</source>
        <translation>Der angeschlossene Sensor wird nicht unterstützt.
Bitte prüfen Sie die Sensorspezifikation.</translation>
    </message>
    <message>
        <source>The connected sensor is not supported.</source>
        <translation>Der angeschlossene Sensor wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This application is not compatible with the connected sensor version.</source>
        <translation>Diese Anwendung ist mit der Version des angeschlossenen Sensors nicht kompatibel.</translation>
    </message>
    <message>
        <source>Update the application to the latest version.</source>
        <translation>Aktualisieren Sie die Anwendung auf die neueste Version.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>Werkzeugleiste 2</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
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
        <source>Ctrl+W</source>
        <translation>Strg+W</translation>
    </message>
    <message>
        <source>Open project file or measurement file</source>
        <translation>Projektdatei oder Messdatei öffnen</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>Diese Datei wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The application is loading settings from file.</source>
        <translation>Die Anwendung lädt die Einstellungen aus der Datei.</translation>
    </message>
</context>
<context>
    <name>ManualMenuManager</name>
    <message>
        <source>Manual for the selected language is missing.</source>
        <translation>Das Handbuch für die gewählte Sprache fehlt.</translation>
    </message>
    <message>
        <source>Manual file could not be opened.</source>
        <translation>Die Handbuchdatei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSetting</name>
    <message>
        <source>Compatibility Mode</source>
        <translation>Kompatibilitätsmodus</translation>
    </message>
</context>
<context>
    <name>MasterSlaveSettingWidget</name>
    <message>
        <source>Master slave settings (Enabled)</source>
        <translation>Master-Slave-Einstellungen (aktiviert)</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Anzahl Slaves</translation>
    </message>
    <message>
        <source>Compatibility Mode</source>
        <translation>Kompatibilitätsmodus</translation>
    </message>
    <message>
        <source>Warning: Settings of the slave units should match with the master unit.</source>
        <translation>Warnung: Die Einstellungen der Slave-Geräte sollten mit denen des Master-Geräts übereinstimmen.</translation>
    </message>
</context>
<context>
    <name>MeasurementManager</name>
    <message>
        <source>Target position is out of range.</source>
        <translation>Die Zielposition liegt außerhalb des Bereichs.</translation>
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
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MonitorToolBox</name>
    <message>
        <source>Recorder</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Event Recorder</source>
        <translation>Ereignisrekorder</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Wiedergabe</translation>
    </message>
</context>
<context>
    <name>MultiLineDrawForm</name>
    <message>
        <source>Muti-Line Numeric Input</source>
        <translation>Polylinie numerisch eingeben</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Protection N - Muting Settings(Enabled)</source>
        <translation>Schutz N - Muting-Einstellungen (Aktiviert)</translation>
    </message>
    <message>
        <source>Muting input Sequence</source>
        <translation>Muting-Eingangsreihenfolge</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Zeitabstand zwischen den Eingängen</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximale Muting-Dauer</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximale Override-Dauer</translation>
    </message>
    <message>
        <source>Protection%1</source>
        <translation>Schutz%1</translation>
    </message>
    <message>
        <source>Muting Settings</source>
        <translation>Muting-Einstellungen</translation>
    </message>
    <message>
        <source> (Enabled)</source>
        <translation> (Aktiviert)</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Deaktiviert)</translation>
    </message>
</context>
<context>
    <name>MutingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Die Parameter konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>Der Sensor ist vom Computer getrennt.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractProdutCommand</name>
    <message>
        <source>Open Error</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not connect to sensor.</source>
        <translation>Keine Verbindung zum Sensor möglich.</translation>
    </message>
</context>
<context>
    <name>OWR_AbstractReturnParameterMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No1</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Die eingestellten Parameter sind ungültig.</translation>
    </message>
</context>
<context>
    <name>OWR_DACalculationMachine_No4</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Die eingestellten Parameter sind ungültig.</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No1</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No3</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
</context>
<context>
    <name>OWR_DACheckMachine_No4</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
</context>
<context>
    <name>OWR_LogsManager</name>
    <message>
        <source>Created files</source>
        <translation>Erstellte Dateien</translation>
    </message>
</context>
<context>
    <name>OWR_Machine</name>
    <message>
        <source>Failed to create log file.</source>
        <translation>Die Protokolldatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Preparing adjustment</source>
        <translation>Anpassung wird vorbereitet</translation>
    </message>
    <message>
        <source>Updating adjusted parameters in sensor</source>
        <translation>Angepasste Parameter werden in den Sensor geschrieben</translation>
    </message>
    <message>
        <source>Checking sensor parameters</source>
        <translation>Sensorparameter werden geprüft</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Ending adjustment</source>
        <translation>Anpassung wird beendet</translation>
    </message>
    <message>
        <source>Finished adjustment</source>
        <translation>Anpassung abgeschlossen</translation>
    </message>
    <message>
        <source>Failed adjustment</source>
        <translation>Anpassung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>OWR_PreparationMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
    <message>
        <source>Sensor is in lockout state.</source>
        <translation>Der Sensor befindet sich im Verriegelungszustand.</translation>
    </message>
    <message>
        <source>Can not start adjustment.</source>
        <translation>Die Justierung kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>OWR_RVSubstrateCheckMachine</name>
    <message>
        <source>The sensor is unpluged from the computer.</source>
        <translation>Der Sensor ist vom Computer getrennt.</translation>
    </message>
</context>
<context>
    <name>OWR_RebootMachine</name>
    <message>
        <source>Failed to obtain parameters.</source>
        <translation>Die Parameter konnten nicht abgerufen werden.</translation>
    </message>
</context>
<context>
    <name>OWR_ReturnParameterMachine</name>
    <message>
        <source>Failed to write parameter.</source>
        <translation>Der Parameter konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OWR_StartCheckMachine</name>
    <message>
        <source>Disable the master-slave function before the adjustment by this application.</source>
        <translation>Deaktivieren Sie die Master-Slave-Funktion, bevor Sie die Justierung mit dieser Anwendung durchführen.</translation>
    </message>
</context>
<context>
    <name>OWR_TableRecoveryMaschine</name>
    <message>
        <source>Restoration file does not exist.</source>
        <translation>Die Wiederherstellungsdatei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Failed to read restoration file.</source>
        <translation>Die Wiederherstellungsdatei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OWR_TableSaveMachine</name>
    <message>
        <source>Failed to save sensor parameter.</source>
        <translation>Die Sensorparameter konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>OWR_VariablePitchBase</name>
    <message>
        <source>Adjusted parameters are illegal.</source>
        <translation>Die eingestellten Parameter sind ungültig.</translation>
    </message>
</context>
<context>
    <name>OWR_WriteContamiTableMachine</name>
    <message>
        <source>Calibration failed. Please try again.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>If it fails repeatedly, contact the help desk.</source>
        <translation>Wenn der Fehler wiederholt auftritt, wenden Sie sich an den Helpdesk.</translation>
    </message>
    <message>
        <source>Failed to write parameter.</source>
        <translation>Der Parameter konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OfflineConfigurationReader</name>
    <message>
        <source>Select SD card</source>
        <translation>SD-Karte auswählen</translation>
    </message>
    <message>
        <source>SD Card File</source>
        <translation>SD-Kartendatei</translation>
    </message>
    <message>
        <source>SD card settings could not be opened.</source>
        <translation>Die SD-Karten-Einstellungen konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>FoE settings could not be opened.</source>
        <translation>Die FoE-Einstellungen konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Retrieving the settings from file...</source>
        <translation>Einstellungen werden aus der Datei gelesen...</translation>
    </message>
</context>
<context>
    <name>OperationProgress</name>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Time remaining: Calculating...</source>
        <translation>Verbleibende Zeit: Wird berechnet...</translation>
    </message>
    <message>
        <source>%0 hour </source>
        <translation>%0 Std. </translation>
    </message>
    <message>
        <source>%0 min </source>
        <translation>%0 Min. </translation>
    </message>
    <message>
        <source>%0 sec</source>
        <translation>%0 Sek.</translation>
    </message>
    <message>
        <source>Time remaining: About </source>
        <translation>Verbleibende Zeit: Etwa </translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
</context>
<context>
    <name>OpticalWindowReplacementWidget</name>
    <message>
        <source>Optical Window Replacement</source>
        <translation>Austausch der Optikscheibe</translation>
    </message>
    <message>
        <source>Folder for saving restoration files</source>
        <translation>Ordner für die Wiederherstellungsdateien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・Replace the new optical window at clean environment.&lt;/p&gt;&lt;p&gt;・Disable the master-slave function during the adjustment by this application.&lt;/p&gt;&lt;p&gt;・This application does not work when “CF” is displayed on the 7-segment display of KRM.&lt;/p&gt;&lt;p&gt; Refer to the troubleshooting for the error number.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;・Setzen Sie das neue optische Fenster in sauberer Umgebung ein.&lt;/p&gt;&lt;p&gt;・Schalten Sie während der Anpassung die Master-Slave-Funktion aus.&lt;/p&gt;&lt;p&gt;・Diese Anwendung arbeitet nicht, solange „CF“ in der 7-Segment-Anzeige des KRM steht.&lt;/p&gt;&lt;p&gt; Zur Fehlernummer siehe die Fehlerbehebung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start
Calibration</source>
        <translation>Kalibrierung
starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Was not able to create restoration  files.</source>
        <translation>Die Wiederherstellungsdateien konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Save location of restoration files must be writable folder.</source>
        <translation>Der Speicherort der Wiederherstellungsdateien muss ein beschreibbarer Ordner sein.</translation>
    </message>
    <message>
        <source>Select Path Error</source>
        <translation>Fehler bei der Ordnerwahl</translation>
    </message>
    <message>
        <source>Folder not selected.</source>
        <translation>Kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>Folder not exists.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Kalibrierung wird gestartet</translation>
    </message>
    <message>
        <source>Adjustment has been completed.</source>
        <translation>Die Anpassung ist abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password not correct !</source>
        <translation>Passwort nicht korrekt !</translation>
    </message>
    <message>
        <source>Enter 8 digit password.</source>
        <translation>Geben Sie das 8-stellige Passwort ein.</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Enter 8 digit password to log-in.</source>
        <translation>Geben Sie zum Anmelden das 8-stellige Passwort ein.</translation>
    </message>
    <message>
        <source>Password not correct!</source>
        <translation>Passwort nicht korrekt!</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Key-in the new password, and retype the password to confirm.</source>
        <translation>Geben Sie das neue Passwort ein und wiederholen Sie es zur Bestätigung.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>Das Passwort ist leer.</translation>
    </message>
    <message>
        <source>Password needs 8 characters.</source>
        <translation>Das Passwort braucht 8 Zeichen.</translation>
    </message>
    <message>
        <source>Password and confirmation do not match.</source>
        <translation>Passwort und Bestätigung stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>PdfProjectManager</name>
    <message>
        <source>Report File</source>
        <translation>Berichtsdatei</translation>
    </message>
</context>
<context>
    <name>PlotAreaForm</name>
    <message>
        <source>Plot Area</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Schutz1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Schutz2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>Schutz3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>Schutz4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>Schutz5</translation>
    </message>
    <message>
        <source>Mouse position</source>
        <translation>Mausposition</translation>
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
        <translation>Winkel : --</translation>
    </message>
    <message>
        <source>Step : --</source>
        <translation>Schritt : --</translation>
    </message>
    <message>
        <source>Canvas rotation</source>
        <translation>Zeichenfläche drehen</translation>
    </message>
    <message>
        <source>Canvas flip</source>
        <translation>Zeichenfläche spiegeln</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Aktualisierung starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save canvas image</source>
        <translation>Bild der Zeichenfläche speichern</translation>
    </message>
    <message>
        <source>Image File (*.png)</source>
        <translation>Bilddatei (*.png)</translation>
    </message>
    <message>
        <source>The canvas image could not be saved as &quot;%1&quot;.</source>
        <translation>Das Bild der Zeichenfläche konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelOnceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>ChangeColor</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>DeadZoneVisibility</source>
        <translation>Totzone anzeigen</translation>
    </message>
</context>
<context>
    <name>PlotVisiblePanelWidget</name>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Zone View</source>
        <translation>Feldanzeige</translation>
    </message>
    <message>
        <source>Detection highlight</source>
        <translation>Detektionsmarkierung</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Messbereich</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Fehler erkannt</translation>
    </message>
</context>
<context>
    <name>ProjectAreaSections</name>
    <message>
        <source>The areas of the file are damaged: area number %1 is beyond the last area %2.</source>
        <translation>Die Bereiche der Datei sind beschädigt: Bereichsnummer %1 liegt hinter dem letzten Bereich %2.</translation>
    </message>
</context>
<context>
    <name>ProjectEncoderSection</name>
    <message>
        <source>The %1 of encoder pattern %2 cannot be stored in a project file as it is.</source>
        <translation>%1 des Encoder-Musters %2 kann so nicht in einer Projektdatei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ProjectLineWriter</name>
    <message>
        <source>&quot;%1&quot; holds characters that a project file cannot store; use Latin-1 characters only.</source>
        <translation>„%1“ enthält Zeichen, die eine Projektdatei nicht speichern kann; verwenden Sie nur Latin-1-Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which a project file cannot store.</source>
        <translation>„%1“ enthält %2, was eine Projektdatei nicht speichern kann.</translation>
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
        <translation>[s]</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Use EtherCAT communication</source>
        <translation>EtherCAT-Kommunikation verwenden</translation>
    </message>
    <message>
        <source>Use hardware IO</source>
        <translation>Hardware-E/A verwenden</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Schutz1 + Warnung1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Schutz1, 2</translation>
    </message>
    <message>
        <source>Manual / Auto</source>
        <translation>Manuell / Automatisch</translation>
    </message>
    <message>
        <source>Manual / Manual</source>
        <translation>Manuell / Manuell</translation>
    </message>
    <message>
        <source>Auto / Auto</source>
        <translation>Automatisch / Automatisch</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max. Schutzabstand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Window contamination error</source>
        <translation>Fensterverschmutzungsfehler</translation>
    </message>
    <message>
        <source>Window contamination warning</source>
        <translation>Fensterverschmutzungswarnung</translation>
    </message>
    <message>
        <source>Synchronous signal</source>
        <translation>Synchronsignal</translation>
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
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>Kopfüber</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Safety Laser Scanner</source>
        <translation>Sicherheits-Laserscanner</translation>
    </message>
    <message>
        <source>Settings Report</source>
        <translation>Einstellungsbericht</translation>
    </message>
    <message>
        <source>Sensor Report</source>
        <translation>Sensorbericht</translation>
    </message>
    <message>
        <source>Application Information</source>
        <translation>Anwendungsinformationen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Function settings</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>EDM</source>
        <translation>EDM</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Wiederanlaufsperre</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Area sequence</source>
        <translation>Bereichssequenz</translation>
    </message>
    <message>
        <source>Master slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Encoder input</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <source>Reference monitor settings</source>
        <translation>Einstellungen der Referenzüberwachung</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>Error logs</source>
        <translation>Fehlerprotokolle</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Der jüngste Fehler steht am Ende der Liste.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Fehler seit dem Einschalten</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Fehler vor dem Einschalten</translation>
    </message>
    <message>
        <source>Detection logs</source>
        <translation>Erkennungsprotokolle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No detection logs</source>
        <translation>Keine Erkennungsprotokolle</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Aktualisierungszeit</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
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
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>Auf Anfrage</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Zielmodus</translation>
    </message>
    <message>
        <source>Status only</source>
        <translation>Nur Status</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Full step distance</source>
        <translation>Abstand aller Schritte</translation>
    </message>
    <message>
        <source>Application information</source>
        <translation>Anwendungsinformationen</translation>
    </message>
    <message>
        <source>Application name</source>
        <translation>Anwendungsname</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <source>Ethernet connection</source>
        <translation>Ethernet-Verbindung</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Without IP configuration and Date</source>
        <translation>Ohne IP-Konfiguration und Datum</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Product identity</source>
        <translation>Produktkennung</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Configuration ID</source>
        <translation>Konfigurations-ID</translation>
    </message>
    <message>
        <source>Complete settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <source>Sensor infomation</source>
        <translation>Sensorinformationen</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Ethernet infomation</source>
        <translation>Ethernet-Informationen</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Erfassungseinstellungen</translation>
    </message>
    <message>
        <source>Min detection width</source>
        <translation>Min. Erfassungsbreite</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Betriebsmodus</translation>
    </message>
    <message>
        <source>EDM settings</source>
        <translation>EDM-Einstellungen</translation>
    </message>
    <message>
        <source>Interlock settings</source>
        <translation>Einstellungen der Wiederanlaufsperre</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting-Einstellungen</translation>
    </message>
    <message>
        <source>Area sequence settings</source>
        <translation>Einstellungen der Bereichssequenz</translation>
    </message>
    <message>
        <source>Master slave settings</source>
        <translation>Master/Slave-Einstellungen</translation>
    </message>
    <message>
        <source>Encoder input settings</source>
        <translation>Encodereingangs-Einstellungen</translation>
    </message>
    <message>
        <source>Start / Restart setting</source>
        <translation>Start / Wiederanlauf</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Schutz1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Schutz2</translation>
    </message>
    <message>
        <source>On delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>Off delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Muting input sequence</source>
        <translation>Muting-Eingangsfolge</translation>
    </message>
    <message>
        <source>Time interval between inputs</source>
        <translation>Zeitabstand zwischen den Eingängen</translation>
    </message>
    <message>
        <source>Maximum muting period</source>
        <translation>Maximale Muting-Dauer</translation>
    </message>
    <message>
        <source>Maximum override period</source>
        <translation>Maximale Override-Dauer</translation>
    </message>
    <message>
        <source>From areas</source>
        <translation>Von Bereichen</translation>
    </message>
    <message>
        <source>To areas</source>
        <translation>Zu Bereichen</translation>
    </message>
    <message>
        <source>From
Area %0</source>
        <translation>Von
Bereich %0</translation>
    </message>
    <message>
        <source>Current device</source>
        <translation>Aktuelles Gerät</translation>
    </message>
    <message>
        <source>Use slave outputs</source>
        <translation>Slave-Ausgänge verwenden</translation>
    </message>
    <message>
        <source>Slave count</source>
        <translation>Anzahl Slaves</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Area%0</source>
        <translation>Bereich%0</translation>
    </message>
    <message>
        <source>Area comment</source>
        <translation>Bereichskommentar</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[count/cm]</source>
        <translation>[Impulse/cm]</translation>
    </message>
    <message>
        <source>Pattern count</source>
        <translation>Anzahl Muster</translation>
    </message>
    <message>
        <source>Encoder 3/4 use</source>
        <translation>Encoder 3/4 verwenden</translation>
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
        <translation>Encoder rechte Seite</translation>
    </message>
    <message>
        <source>Encoder 1/2 settings</source>
        <translation>Einstellungen Encoder 1/2</translation>
    </message>
    <message>
        <source>Encoder1 pulse count</source>
        <translation>Impulszahl Encoder1</translation>
    </message>
    <message>
        <source>Encoder2 pulse count</source>
        <translation>Impulszahl Encoder2</translation>
    </message>
    <message>
        <source>Encoder 3/4 settings</source>
        <translation>Einstellungen Encoder 3/4</translation>
    </message>
    <message>
        <source>Encoder3 pulse count</source>
        <translation>Impulszahl Encoder3</translation>
    </message>
    <message>
        <source>Encoder4 pulse count</source>
        <translation>Impulszahl Encoder4</translation>
    </message>
    <message>
        <source>Input for Encoder3</source>
        <translation>Eingang für Encoder3</translation>
    </message>
    <message>
        <source>Input for Encoder4</source>
        <translation>Eingang für Encoder4</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>[cm]</source>
        <translation>[cm]</translation>
    </message>
    <message>
        <source>Pattern select</source>
        <translation>Musterauswahl</translation>
    </message>
    <message>
        <source>Use type</source>
        <translation>Verwendungsart</translation>
    </message>
    <message>
        <source>Pattern comment</source>
        <translation>Musterkommentar</translation>
    </message>
    <message>
        <source>Not use</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Static use</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <source>Encoder use</source>
        <translation>Encodereingang</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>Von Geschwindigkeit</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>Bis Geschwindigkeit</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Selected area</source>
        <translation>Gewählter Bereich</translation>
    </message>
    <message>
        <source>Laser off mode</source>
        <translation>Laser-Aus-Modus</translation>
    </message>
    <message>
        <source>7 segment display</source>
        <translation>7-Segment-Anzeige</translation>
    </message>
    <message>
        <source>Scan skip count</source>
        <translation>Anzahl übersprungener Scans</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Ausschalt-Ansprechzeit</translation>
    </message>
    <message>
        <source>Without the date</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>Hilfsausgang1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>Hilfsausgang2</translation>
    </message>
    <message>
        <source>Independent setting for master/slave communication error</source>
        <translation>Eigene Einstellung für Master/Slave-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>StaticUse</source>
        <translation>Statischer Eingang</translation>
    </message>
    <message>
        <source>Independent check</source>
        <translation>Unabhängige Prüfung</translation>
    </message>
    <message>
        <source>FSoE slave address</source>
        <translation>FSoE-Slave-Adresse</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP-Einstellungen</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Kommunikationsmodus</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Winkelgeschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>deg/s</source>
        <translation>Grad/s</translation>
    </message>
    <message>
        <source>cm/s</source>
        <translation>cm/s</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Reference monitor settings (Enabled)</source>
        <translation>Referenzüberwachung (Aktiviert)</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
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
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Anzahl übersprungener Scans %1</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Eingestellte Ansprechzeit x %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Die Ansprechzeit des Geräts ändert sich mit der Einstellung der übersprungenen Scans.</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Beachten Sie: Bei Auswahl der Ausschalt-Ansprechzeit gilt die Ansprechzeit des aktiven Bereichs.</translation>
    </message>
</context>
<context>
    <name>RegionObject</name>
    <message>
        <source>Reference area</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>RegionParametersView</name>
    <message>
        <source>Response time</source>
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <source>Warning: Protection outputs of all the slave units must be used to configure response time below 120ms.</source>
        <translation>Warnung: Für eine Ansprechzeit unter 120 ms müssen die Schutzausgänge aller Slave-Geräte verwendet werden.</translation>
    </message>
</context>
<context>
    <name>RegionView</name>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Please note that response time will change to the operating area response time when Off response time is selected.</source>
        <translation>Beachten Sie: Bei Auswahl der Ausschalt-Ansprechzeit gilt die Ansprechzeit des aktiven Bereichs.</translation>
    </message>
    <message>
        <source>Response time setting x %1</source>
        <translation>Eingestellte Ansprechzeit x %1</translation>
    </message>
    <message>
        <source>Scan skip count %1</source>
        <translation>Anzahl übersprungener Scans %1</translation>
    </message>
    <message>
        <source>Response time of the device will change with the scan skip count setting.</source>
        <translation>Die Ansprechzeit des Geräts ändert sich mit der Einstellung der übersprungenen Scans.</translation>
    </message>
    <message>
        <source>2.5 m</source>
        <translation>2,5 m</translation>
    </message>
    <message>
        <source>5.3 m</source>
        <translation>5,3 m</translation>
    </message>
    <message>
        <source>2.1 m</source>
        <translation>2,1 m</translation>
    </message>
    <message>
        <source>3.3 m</source>
        <translation>3,3 m</translation>
    </message>
    <message>
        <source>2.8 m</source>
        <translation>2,8 m</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max. Schutzabstand</translation>
    </message>
    <message>
        <source>Unsupported characters copied in the system clipboard are reset to 0.</source>
        <translation>Nicht unterstützte Zeichen in der Zwischenablage wurden auf 0 gesetzt.</translation>
    </message>
</context>
<context>
    <name>RegionViewForm</name>
    <message>
        <source>Region Settings</source>
        <translation>Bereichseinstellungen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Rain / Dust Filter</source>
        <translation>Regen-/Staubfilter</translation>
    </message>
    <message>
        <source>Min Detection</source>
        <translation>Min. Erfassung</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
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
        <translation>Ansprechzeit</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>Off response time</source>
        <translation>Ausschalt-Ansprechzeit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Controls XY</source>
        <translation>Kontrollpunkte XY</translation>
    </message>
    <message>
        <source>Controls Polar</source>
        <translation>Kontrollpunkte polar</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Teaching</source>
        <translation>Teachen</translation>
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
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Velocity monitoring</source>
        <translation>Geschwindigkeitsüberwachung</translation>
    </message>
    <message>
        <source>From velocity</source>
        <translation>Von Geschwindigkeit</translation>
    </message>
    <message>
        <source>To velocity</source>
        <translation>Bis Geschwindigkeit</translation>
    </message>
    <message>
        <source>Angular velocity monitoring</source>
        <translation>Winkelgeschwindigkeitsüberwachung</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>Project report</source>
        <translation>Projektbericht</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Detection log report</source>
        <translation>Erkennungsprotokollbericht</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF ausgeben</translation>
    </message>
    <message>
        <source>Recent error is shown at the end of the list.</source>
        <translation>Der neueste Fehler steht am Ende der Liste.</translation>
    </message>
    <message>
        <source>Errors from power on</source>
        <translation>Fehler seit dem Einschalten</translation>
    </message>
    <message>
        <source>Errors before power on</source>
        <translation>Fehler vor dem Einschalten</translation>
    </message>
    <message>
        <source>Detection/Error log is not available via Ethernet communication</source>
        <translation>Erkennungs-/Fehlerprotokoll ist über Ethernet-Kommunikation nicht verfügbar</translation>
    </message>
    <message>
        <source>Log deletion is not available for Ethernet communication</source>
        <translation>Das Löschen des Protokolls ist über Ethernet-Kommunikation nicht verfügbar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the error log.</source>
        <translation>Der Sensor konnte das Fehlerprotokoll nicht lesen.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the error log.</source>
        <translation>Der Sensor konnte das Fehlerprotokoll nicht löschen.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t read the detection log.</source>
        <translation>Der Sensor konnte das Erkennungsprotokoll nicht lesen.</translation>
    </message>
    <message>
        <source>Sensor couldn&apos;t clear the detection log.</source>
        <translation>Der Sensor konnte das Erkennungsprotokoll nicht löschen.</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>Aktualisierungszeit</translation>
    </message>
    <message>
        <source>Save project report</source>
        <translation>Projektbericht speichern</translation>
    </message>
    <message>
        <source>Report File (*.pdf)</source>
        <translation>Berichtsdatei (*.pdf)</translation>
    </message>
    <message>
        <source>Report file was saved.</source>
        <translation>Die Berichtsdatei wurde gespeichert.</translation>
    </message>
    <message>
        <source>Report file could not be saved.</source>
        <translation>Die Berichtsdatei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RwmProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
</context>
<context>
    <name>RwmkProjectManager</name>
    <message>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
</context>
<context>
    <name>RwmktProjectManager</name>
    <message>
        <source>SD card File</source>
        <translation>SD-Karten-Datei</translation>
    </message>
</context>
<context>
    <name>RwtProjectManager</name>
    <message>
        <source>FoE File</source>
        <translation>FoE-Datei</translation>
    </message>
    <message>
        <source>SD card File</source>
        <translation>SD-Karten-Datei</translation>
    </message>
</context>
<context>
    <name>SafetyCatProjectReport</name>
    <message>
        <source>Protection1</source>
        <translation>Schutz1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Schutz2</translation>
    </message>
    <message>
        <source>Protection3</source>
        <translation>Schutz3</translation>
    </message>
    <message>
        <source>Protection4</source>
        <translation>Schutz4</translation>
    </message>
    <message>
        <source>Protection5</source>
        <translation>Schutz5</translation>
    </message>
    <message>
        <source>Reference area</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>No Errors</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>SafetyMeasureFile05</name>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>Die Datei enthält eine Zeile, die länger als %1 MiB ist; sie wird nicht weiter gelesen.</translation>
    </message>
</context>
<context>
    <name>SafetyProjectFile05</name>
    <message>
        <source>The file is larger than any project file (%1 MiB at most); it is not read.</source>
        <translation>Die Datei ist größer als jede Projektdatei (höchstens %1 MiB); sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The file holds a line longer than %1 MiB; it is not read further.</source>
        <translation>Die Datei enthält eine Zeile, die länger als %1 MiB ist; sie wird nicht weiter gelesen.</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Schutz1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Schutz2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>SafetyProjectReport05_ver2_0</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Protection1</source>
        <translation>Schutz1</translation>
    </message>
    <message>
        <source>Protection2</source>
        <translation>Schutz2</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Min. Abstand</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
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
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
</context>
<context>
    <name>SelectAreaComboBox</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Area %0%1</source>
        <translation>Bereich %0%1</translation>
    </message>
</context>
<context>
    <name>SensingSetting</name>
    <message>
        <source>Fixed Input Mode</source>
        <translation>Fester Eingangsmodus</translation>
    </message>
    <message>
        <source>Pair Input Mode</source>
        <translation>Paar-Eingangsmodus</translation>
    </message>
    <message>
        <source>Area Input Mode</source>
        <translation>Bereichseingangsmodus</translation>
    </message>
</context>
<context>
    <name>SensingSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Sensing settings</source>
        <translation>Erfassungseinstellungen</translation>
    </message>
    <message>
        <source>Minimum detection width</source>
        <translation>Minimale Erfassungsbreite</translation>
    </message>
    <message>
        <source>Max protection distance: 2.1 m</source>
        <translation>Max. Schutzabstand: 2.1 m</translation>
    </message>
    <message>
        <source>Area input mode</source>
        <translation>Bereichseingangsmodus</translation>
    </message>
    <message>
        <source>Pair input mode</source>
        <translation>Paareingangsmodus</translation>
    </message>
    <message>
        <source>Fixed input mode</source>
        <translation>Fester Eingangsmodus</translation>
    </message>
    <message>
        <source>Valid Input  Signals</source>
        <translation>Gültige Eingangssignale</translation>
    </message>
    <message>
        <source>Fixed(ON) Input Signals</source>
        <translation>Feste (EIN) Eingangssignale</translation>
    </message>
    <message>
        <source>Active areas</source>
        <translation>Aktive Bereiche</translation>
    </message>
    <message>
        <source>Warning: Active areas of the master unit should
 match with all the salve units.</source>
        <translation>Warnung: Die aktiven Bereiche der Master-Einheit sollten
 mit allen Slave-Einheiten übereinstimmen.</translation>
    </message>
    <message>
        <source>Area input delay</source>
        <translation>Bereichseingangsverzögerung</translation>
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
        <translation>1 s</translation>
    </message>
    <message>
        <source>2 sec</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>Laser off mode (Disabled)</source>
        <translation>Laser-Aus-Modus (Deaktiviert)</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <translation>Betriebsmodus</translation>
    </message>
    <message>
        <source>Protection1 + Warning1, 2</source>
        <translation>Schutz1 + Warnung1, 2</translation>
    </message>
    <message>
        <source>Protection1, 2</source>
        <translation>Schutz1, 2</translation>
    </message>
    <message>
        <source>Warning: Operation mode of the master unit should
 match with all the slave units.</source>
        <translation>Warnung: Der Betriebsmodus der Master-Einheit sollte
 mit allen Slave-Einheiten übereinstimmen.</translation>
    </message>
    <message>
        <source>Upside down configuration (Disabled)</source>
        <translation>Überkopf-Konfiguration (Deaktiviert)</translation>
    </message>
    <message>
        <source>Auxiliary Outputs</source>
        <translation>Hilfsausgänge</translation>
    </message>
    <message>
        <source>Auxiliary Output1</source>
        <translation>Hilfsausgang1</translation>
    </message>
    <message>
        <source>Auxiliary Output2</source>
        <translation>Hilfsausgang2</translation>
    </message>
    <message>
        <source>Contamination warning</source>
        <translation>Verschmutzungswarnung</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>UDP settings</source>
        <translation>UDP-Einstellungen</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>On request</source>
        <translation>Auf Anfrage</translation>
    </message>
    <message>
        <source>Target mode</source>
        <translation>Zielmodus</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Status only (XR00)</source>
        <translation>Nur Status (XR00)</translation>
    </message>
    <message>
        <source>Status + Distance (AR02)</source>
        <translation>Status + Abstand (AR02)</translation>
    </message>
    <message>
        <source>Status + Distance + Intensity (AR04)</source>
        <translation>Status + Abstand + Intensität (AR04)</translation>
    </message>
    <message>
        <source>Status + Full step distance (AR07)</source>
        <translation>Status + Abstand aller Schritte (AR07)</translation>
    </message>
    <message>
        <source>Interlock</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Reference monitor</source>
        <translation>Referenzüberwachung</translation>
    </message>
    <message>
        <source>Laser off mode (Enabled)</source>
        <translation>Laser-Aus-Modus (Aktiviert)</translation>
    </message>
    <message>
        <source>Upside down configuration (Enabled)</source>
        <translation>Überkopf-Konfiguration (Aktiviert)</translation>
    </message>
    <message>
        <source>Max protection distance</source>
        <translation>Max. Schutzabstand</translation>
    </message>
</context>
<context>
    <name>SensorEditionWidget</name>
    <message>
        <source>Ethernet information is invalid.</source>
        <translation>Die Ethernet-Informationen sind ungültig.</translation>
    </message>
    <message>
        <source>Ethernet information should be properly configured before proceeding to next step.</source>
        <translation>Die Ethernet-Informationen müssen korrekt eingestellt sein, bevor Sie zum nächsten Schritt gehen.</translation>
    </message>
    <message>
        <source>Hints:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>Each field should not contain &quot;0.0.0.0&quot;.</source>
        <translation>Kein Feld darf &quot;0.0.0.0&quot; enthalten.</translation>
    </message>
    <message>
        <source>Subnet mask has to be contiguous.</source>
        <translation>Die Subnetzmaske muss zusammenhängend sein.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be distinct.</source>
        <translation>IP-Adresse und Standard-Gateway müssen verschieden sein.</translation>
    </message>
    <message>
        <source>IP address and default gateway should be in the same local network.</source>
        <translation>IP-Adresse und Standard-Gateway müssen im selben lokalen Netzwerk liegen.</translation>
    </message>
    <message>
        <source>UDP setting is invalid.</source>
        <translation>Die UDP-Einstellung ist ungültig.</translation>
    </message>
    <message>
        <source>UDP setting should be properly configured before proceeding to next step.</source>
        <translation>Die UDP-Einstellung muss korrekt eingestellt sein, bevor Sie zum nächsten Schritt gehen.</translation>
    </message>
    <message>
        <source>Area sequence setting is incomplete.</source>
        <translation>Die Bereichsfolge-Einstellung ist unvollständig.</translation>
    </message>
    <message>
        <source>Area sequence must be configured with at least one checkmark in each row.</source>
        <translation>Die Bereichsfolge muss in jeder Zeile mindestens ein Häkchen haben.</translation>
    </message>
    <message>
        <source>Please check the configuration.</source>
        <translation>Bitte prüfen Sie die Konfiguration.</translation>
    </message>
    <message>
        <source>Encoder input setting is incomplete.</source>
        <translation>Die Encodereingangs-Einstellung ist unvollständig.</translation>
    </message>
    <message>
        <source>Please assign area so that no area is used more than once.</source>
        <translation>Bitte weisen Sie die Bereiche so zu, dass kein Bereich mehrfach verwendet wird.</translation>
    </message>
    <message>
        <source>Encoder input must be configured with at least one encoder input pattern.</source>
        <translation>Der Encodereingang muss mindestens ein Encodereingangsmuster haben.</translation>
    </message>
    <message>
        <source>At least one area must be set for encoder input settings.</source>
        <translation>Für die Encodereingangs-Einstellungen muss mindestens ein Bereich festgelegt sein.</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -10 to 9 [cm/sec].</source>
        <translation>Wählen Sie einen Geschwindigkeitswert außerhalb des Bereichs -10 bis 9 [cm/s].</translation>
    </message>
    <message>
        <source>Select velocity value outside of range from -9 to 9 [cm/sec].</source>
        <translation>Wählen Sie einen Geschwindigkeitswert außerhalb des Bereichs -9 bis 9 [cm/s].</translation>
    </message>
    <message>
        <source>Encoders 3 and 4 should be set up different input.</source>
        <translation>Encoder 3 und 4 müssen unterschiedliche Eingänge haben.</translation>
    </message>
    <message>
        <source>With encoders 3 and 4 in use, only patterns 1 to 4 can be encoder input patterns.</source>
        <translation>Bei Verwendung der Encoder 3 und 4 können nur die Muster 1 bis 4 Encodereingangsmuster sein.</translation>
    </message>
    <message>
        <source>Area configuration is incomplete.</source>
        <translation>Die Bereichskonfiguration ist unvollständig.</translation>
    </message>
    <message>
        <source>All areas should be properly configured before proceeding to next step.</source>
        <translation>Alle Bereiche müssen korrekt eingestellt sein, bevor Sie zum nächsten Schritt gehen.</translation>
    </message>
    <message>
        <source>All active protection areas should be properly configured.</source>
        <translation>Alle aktiven Schutzbereiche müssen korrekt eingestellt sein.</translation>
    </message>
    <message>
        <source>Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg each.</source>
        <translation>Der Referenzbereich benötigt mindestens 1 Abschnitt mit 0,75° oder 2 Abschnitte mit je 0,25°.</translation>
    </message>
    <message>
        <source>Sections of Protection should be at least 1.75deg.</source>
        <translation>Schutzabschnitte müssen mindestens 1,75° breit sein.</translation>
    </message>
    <message>
        <source>Sections of Warning should be at least 1.75deg or none.</source>
        <translation>Warnabschnitte müssen mindestens 1,75° breit sein oder fehlen.</translation>
    </message>
    <message>
        <source>Area must be set outside detection capability limited area.</source>
        <translation>Der Bereich muss außerhalb des Bereichs mit eingeschränkter Erfassungsfähigkeit liegen.</translation>
    </message>
    <message>
        <source>Selecting the area count to %1 or more will decrease the drawing resolution of all areas.</source>
        <translation>Eine Bereichsanzahl von %1 oder mehr verringert die Zeichenauflösung aller Bereiche.</translation>
    </message>
    <message>
        <source>Contour of the area will appear blocky and the area shape may be different than the intended area.</source>
        <translation>Die Bereichskontur erscheint stufig, und die Bereichsform kann vom beabsichtigten Bereich abweichen.</translation>
    </message>
    <message>
        <source>Verify areas carefully before writing to the sensor.</source>
        <translation>Prüfen Sie die Bereiche sorgfältig, bevor Sie sie in den Sensor schreiben.</translation>
    </message>
    <message>
        <source>The connected sensor does not support the current setting.</source>
        <translation>Der angeschlossene Sensor unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <source>The file does not support the current setting.</source>
        <translation>Die Datei unterstützt die aktuelle Einstellung nicht.</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Die Einstellungen werden vom Sensor gelesen...</translation>
    </message>
    <message>
        <source>Changing Password succeeded.</source>
        <translation>Das Kennwort wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Transmission will be started.</source>
        <translation>Die Übertragung wird gestartet.</translation>
    </message>
    <message>
        <source>Verification is not complete for all areas.</source>
        <translation>Nicht alle Bereiche wurden geprüft.</translation>
    </message>
    <message>
        <source>Save will be started.</source>
        <translation>Das Speichern wird gestartet.</translation>
    </message>
    <message>
        <source>Transmission failed.</source>
        <translation>Die Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while starting communication.</source>
        <translation>Die Übertragung ist beim Start der Kommunikation fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the functional settings.</source>
        <translation>Die Übertragung ist beim Einstellen der Funktionseinstellungen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the reference area.</source>
        <translation>Die Übertragung ist beim Einstellen des Referenzbereichs fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the protection areas.</source>
        <translation>Die Übertragung ist beim Einstellen der Schutzbereiche fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the warning areas.</source>
        <translation>Die Übertragung ist beim Einstellen der Warnbereiche fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while configuring the muting areas.</source>
        <translation>Die Übertragung ist beim Einstellen der Muting-Bereiche fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transmission failed while finishing communication.</source>
        <translation>Die Übertragung ist beim Beenden der Kommunikation fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please restart the sensor.</source>
        <translation>Bitte starten Sie den Sensor neu.</translation>
    </message>
</context>
<context>
    <name>SensorInformation</name>
    <message>
        <source>Sensor information</source>
        <translation>Sensorinformationen</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Sensor status</source>
        <translation>Sensorstatus</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD-Kartenstatus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Connection state</source>
        <translation>Verbindungszustand</translation>
    </message>
    <message>
        <source>Disconnection state</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connected state</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>SensorMonitorWidget</name>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Detection table</source>
        <translation>Erkennungstabelle</translation>
    </message>
    <message>
        <source>Log table</source>
        <translation>Protokolltabelle</translation>
    </message>
    <message>
        <source>Plot Panel</source>
        <translation>Anzeigeebenen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Reading the settings from sensor...</source>
        <translation>Einstellungen werden vom Sensor gelesen...</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Laser aus</translation>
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
        <translation>Winkel : %1[°]</translation>
    </message>
    <message>
        <source>Step : %1</source>
        <translation>Schritt : %1</translation>
    </message>
</context>
<context>
    <name>SensorProfileModel</name>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Min Ver</source>
        <translation>Min. Ver.</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
</context>
<context>
    <name>SensorTransmitWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Initiating the transmission process...</source>
        <translation>Übertragung wird eingeleitet...</translation>
    </message>
    <message>
        <source>Transmission process initiated.</source>
        <translation>Übertragung eingeleitet.</translation>
    </message>
    <message>
        <source>Transmitting and verifying funtional settings...</source>
        <translation>Funktionseinstellungen werden übertragen und geprüft...</translation>
    </message>
    <message>
        <source>Fuctional settings transmission completed.</source>
        <translation>Übertragung der Funktionseinstellungen abgeschlossen.</translation>
    </message>
    <message>
        <source>Transmitting and verifying reference area...</source>
        <translation>Referenzbereich wird übertragen und geprüft...</translation>
    </message>
    <message>
        <source>Reference area settings transmission completed.</source>
        <translation>Übertragung des Referenzbereichs abgeschlossen.</translation>
    </message>
    <message>
        <source>Transmitting and verifying protection areas...</source>
        <translation>Schutzbereiche werden übertragen und geprüft...</translation>
    </message>
    <message>
        <source>Protection area settings transmission completed.</source>
        <translation>Übertragung der Schutzbereiche abgeschlossen.</translation>
    </message>
    <message>
        <source>Transmitting and verifying warning areas...</source>
        <translation>Warnbereiche werden übertragen und geprüft...</translation>
    </message>
    <message>
        <source>Warning area settings transmission completed.</source>
        <translation>Übertragung der Warnbereiche abgeschlossen.</translation>
    </message>
    <message>
        <source>Transmitting and verifying  muting areas...</source>
        <translation>Mutingbereiche werden übertragen und geprüft...</translation>
    </message>
    <message>
        <source>Muting area settings transmission completed.</source>
        <translation>Übertragung der Mutingbereiche abgeschlossen.</translation>
    </message>
    <message>
        <source>Completing the transmission process.</source>
        <translation>Übertragung wird abgeschlossen.</translation>
    </message>
    <message>
        <source>Transmission process completed.</source>
        <translation>Übertragung abgeschlossen.</translation>
    </message>
    <message>
        <source>Restarting the sensor. Please wait.</source>
        <translation>Der Sensor wird neu gestartet. Bitte warten.</translation>
    </message>
    <message>
        <source>Sensor is restarted.</source>
        <translation>Der Sensor wurde neu gestartet.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Fortschritt: </translation>
    </message>
    <message>
        <source>Sensor restart was suspended.</source>
        <translation>Der Neustart des Sensors wurde ausgesetzt.</translation>
    </message>
    <message>
        <source>Transmission succeeded.</source>
        <translation>Übertragung erfolgreich.</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidget</name>
    <message>
        <source>-- press rescan --</source>
        <translation>-- Neu suchen --</translation>
    </message>
</context>
<context>
    <name>SerialConnectionWidgetForm</name>
    <message>
        <source>Serial Connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <source>Connect device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>Disconnect device</source>
        <translation>Gerät trennen</translation>
    </message>
</context>
<context>
    <name>SettingField</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standardwert</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Invalid setting block found.</source>
        <translation>Ungültiger Einstellungsblock gefunden.</translation>
    </message>
    <message>
        <source>Invalid setting block name[&quot;%1&quot;]</source>
        <translation>Ungültiger Einstellungsblock[&quot;%1&quot;]</translation>
    </message>
    <message>
        <source>Unsupported widget_type[&quot;%1&quot;] for setting[&quot;%2&quot;]</source>
        <translation>Nicht unterstützter widget_type[&quot;%1&quot;] für Einstellung[&quot;%2&quot;]</translation>
    </message>
</context>
<context>
    <name>SquareDrawForm</name>
    <message>
        <source>Square numeric input</source>
        <translation>Rechteck numerisch eingeben</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Dimention</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>TplProjectManager</name>
    <message>
        <source>Template file</source>
        <translation>Vorlagendatei</translation>
    </message>
</context>
<context>
    <name>WelcomeWindowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open project file 
or measurement file</source>
        <translation>Projektdatei 
oder Messdatei öffnen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WireConnectionDialog</name>
    <message>
        <source>Wire connection</source>
        <translation>Kabelanschluss</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>PDF ausgeben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Brown: +24V DC: Power</source>
        <translation>Braun: +24V DC: Versorgung</translation>
    </message>
    <message>
        <source>Blue: 0V DC: Power</source>
        <translation>Blau: 0V DC: Versorgung</translation>
    </message>
    <message>
        <source>Red: OSSD1: Output</source>
        <translation>Rot: OSSD1: Ausgang</translation>
    </message>
    <message>
        <source>Yellow: OSSD2: Output</source>
        <translation>Gelb: OSSD2: Ausgang</translation>
    </message>
    <message>
        <source>Red/Black: WARNING1/OSSD3: Output</source>
        <translation>Rot/Schwarz: WARNING1/OSSD3: Ausgang</translation>
    </message>
    <message>
        <source>Yellow/Black: WARNING2/OSSD4: Output</source>
        <translation>Gelb/Schwarz: WARNING2/OSSD4: Ausgang</translation>
    </message>
    <message>
        <source>Purple: IN_A: Input</source>
        <translation>Violett: IN_A: Eingang</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3: Input</source>
        <translation>Grau: IN_B/MUTING3: Eingang</translation>
    </message>
    <message>
        <source>White: IN_C/OVERRIDE1/ENC1_A: Input</source>
        <translation>Weiß: IN_C/OVERRIDE1/ENC1_A: Eingang</translation>
    </message>
    <message>
        <source>Pink: IN_D/MUTING1/ENC1_B: Input</source>
        <translation>Rosa: IN_D/MUTING1/ENC1_B: Eingang</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1: Input</source>
        <translation>Grün: IN_E/EDM1: Eingang</translation>
    </message>
    <message>
        <source>Purple/Black: IN_A(Inv): Input</source>
        <translation>Violett/Schwarz: IN_A(Inv): Eingang</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4: Input</source>
        <translation>Grau/Schwarz: IN_B(Inv)/MUTING4: Eingang</translation>
    </message>
    <message>
        <source>White/Black: IN_C(Inv)/OVERRIDE2/ENC2_A: Input</source>
        <translation>Weiß/Schwarz: IN_C(Inv)/OVERRIDE2/ENC2_A: Eingang</translation>
    </message>
    <message>
        <source>Pink/Black: IN_D(Inv)/MUTING2/ENC2_B: Input</source>
        <translation>Rosa/Schwarz: IN_D(Inv)/MUTING2/ENC2_B: Eingang</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2: Input</source>
        <translation>Grün/Schwarz: IN_E(Inv)/EDM2: Eingang</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1: Input</source>
        <translation>Gelb/Grün: RESET1: Eingang</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2: Input</source>
        <translation>Gelb/Blau: RESET2: Eingang</translation>
    </message>
    <message>
        <source>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Output</source>
        <translation>Orange: RES_REQ1/MUT_OUT1/AUX_OUT1: Ausgang</translation>
    </message>
    <message>
        <source>Orange/Black: RES_REQ2/MUT_OUT2/AUX_OUT2: Output</source>
        <translation>Orange/Schwarz: RES_REQ2/MUT_OUT2/AUX_OUT2: Ausgang</translation>
    </message>
    <message>
        <source>White/Blue: RS485+: Input/Output</source>
        <translation>Weiß/Blau: RS485+: Eingang/Ausgang</translation>
    </message>
    <message>
        <source>White/Red: RS485-: Input/Output</source>
        <translation>Weiß/Rot: RS485-: Eingang/Ausgang</translation>
    </message>
    <message>
        <source>Gray: IN_B/MUTING3/ENC3_A/ENC4_A: Input</source>
        <translation>Grau: IN_B/MUTING3/ENC3_A/ENC4_A: Eingang</translation>
    </message>
    <message>
        <source>Green: IN_E/EDM1/ENC3_A/ENC4_A: Input</source>
        <translation>Grün: IN_E/EDM1/ENC3_A/ENC4_A: Eingang</translation>
    </message>
    <message>
        <source>Gray/Black: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Input</source>
        <translation>Grau/Schwarz: IN_B(Inv)/MUTING4/ENC3_B/ENC4_B: Eingang</translation>
    </message>
    <message>
        <source>Green/Black: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Input</source>
        <translation>Grün/Schwarz: IN_E(Inv)/EDM2/ENC3_B/ENC4_B: Eingang</translation>
    </message>
    <message>
        <source>Yellow/Green: RESET1/ENC3_A/ENC4_A: Input</source>
        <translation>Gelb/Grün: RESET1/ENC3_A/ENC4_A: Eingang</translation>
    </message>
    <message>
        <source>Yellow/Blue: RESET2/ENC3_B/ENC4_B: Input</source>
        <translation>Gelb/Blau: RESET2/ENC3_B/ENC4_B: Eingang</translation>
    </message>
    <message>
        <source>Save wire connection diagram</source>
        <translation>Kabelanschlussplan speichern</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Seite anpassen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Einzelseite anzeigen</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Doppelseiten anzeigen</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Übersicht aller Seiten anzeigen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>XmlProjectManager</name>
    <message>
        <source>XML File</source>
        <translation>XML-Datei</translation>
    </message>
</context>
</TS>
