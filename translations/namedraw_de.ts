<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>Die Liste, aus der gezogen wird, ein Name pro Zeile. Frei bearbeitbar; eine neue Ziehung nimmt sie so, wie sie dann ist.</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>Nächster Name</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>Zeigt den nächsten Namen der Ziehung am Ende der gezogenen Namen.</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>Gezogene Namen</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>Die bisher gezogenen Namen, in der Reihenfolge der Ziehung. Bearbeitbar.</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Neu ziehen</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>Leert die gezogenen Namen und zieht eine neue Reihenfolge aus der Namensliste.</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1. Alle Namen sind gezogen.</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>Neue Ziehung aus %n Namen.</numerusform>
            <numerusform>Neue Ziehung aus %n Namen.</numerusform>
        </translation>
    </message>
</context>
</TS>
