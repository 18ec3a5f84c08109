<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>La liste où l’on tire, un nom par ligne. Modifiable à volonté ; un nouveau tirage la prend telle qu’elle est alors.</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>Nom suivant</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>Affiche le nom suivant du tirage à la fin des noms tirés.</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>Noms tirés</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>Les noms tirés jusqu’ici, dans l’ordre du tirage. Modifiable.</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Nouveau tirage</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>Vide les noms tirés et tire un nouvel ordre à partir de la liste des noms.</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1. Tous les noms ont été tirés.</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>Nouveau tirage de %n nom.</numerusform>
            <numerusform>Nouveau tirage de %n noms.</numerusform>
        </translation>
    </message>
</context>
</TS>
