<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TSpokenNotices</name>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>New draw of %n name.</numerusform>
            <numerusform>New draw of %n names.</numerusform>
        </translation>
    </message>
</context>
</TS>
