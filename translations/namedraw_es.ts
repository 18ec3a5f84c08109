<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>La lista de la que se sortea, un nombre por línea. Se puede editar libremente; un nuevo sorteo la toma tal como esté entonces.</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>Siguiente nombre</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>Muestra el siguiente nombre del sorteo al final de los nombres sorteados.</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>Nombres sorteados</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>Los nombres sorteados hasta ahora, en el orden del sorteo. Editable.</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Sortear de nuevo</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>Vacía los nombres sorteados y sortea un nuevo orden a partir de la lista de nombres.</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>línea vacía</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1. Ya se han sorteado todos los nombres.</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>Nuevo sorteo de %n nombre.</numerusform>
            <numerusform>Nuevo sorteo de %n nombres.</numerusform>
        </translation>
    </message>
</context>
</TS>
