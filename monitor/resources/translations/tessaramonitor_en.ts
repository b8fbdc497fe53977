<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CentralTabWidgetClass</name>
    <message>
        <source>Fixture Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Command:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowImpl</name>
    <message>
        <source>TessaraMonitor (v%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to switch to night style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to switch to day style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About TessaraMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;TessaraMonitor V %1 (%3 bit)&lt;/h3&gt;Build %7 of %4 at %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. All rights reserved.&lt;br/&gt;&lt;br/&gt;The program is provided AS IS with NO WARRANTY OF ANY KIND, INCLUDING THE WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.&lt;br/&gt;&lt;br/&gt;This program is built with Qt %8, available under the GNU LGPL version 3 from &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;It uses these open-source components:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) the libzip authors, under the 3-clause BSD licence;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) the QtKeychain authors, under the modified BSD licence.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
