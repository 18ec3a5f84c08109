<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>Lista do losowania, jedno imię w wierszu. Można ją dowolnie zmieniać; nowe losowanie bierze ją taką, jaka wtedy jest.</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>Następne imię</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>Pokazuje następne imię z losowania na końcu wylosowanych imion.</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>Wylosowane imiona</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>Imiona wylosowane do tej pory, w kolejności losowania. Można edytować.</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Losuj ponownie</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>Czyści wylosowane imiona i losuje nową kolejność z listy imion.</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>pusty wiersz</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1. Wszystkie imiona zostały wylosowane.</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>Nowe losowanie: %n imię.</numerusform>
            <numerusform>Nowe losowanie: %n imiona.</numerusform>
            <numerusform>Nowe losowanie: %n imion.</numerusform>
        </translation>
    </message>
</context>
</TS>
