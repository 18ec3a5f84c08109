<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>Список для жеребьёвки, одно имя в строке. Его можно свободно править; новая жеребьёвка берёт его таким, какой он в этот момент.</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>Следующее имя</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>Показывает следующее имя жеребьёвки в конце вытянутых имён.</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>Вытянутые имена</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>Имена, вытянутые до сих пор, в порядке жеребьёвки. Можно править.</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Тянуть заново</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>Очищает вытянутые имена и вытягивает новый порядок из списка имён.</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>пустая строка</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1. Все имена вытянуты.</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>Новая жеребьёвка: %n имя.</numerusform>
            <numerusform>Новая жеребьёвка: %n имени.</numerusform>
            <numerusform>Новая жеребьёвка: %n имён.</numerusform>
        </translation>
    </message>
</context>
</TS>
