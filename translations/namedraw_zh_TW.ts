<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>名單</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>要抽的名單，每行一個名字。也可以在這裡打字或修改；重新抽籤時，依當時的名單來抽。</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>下一個名字</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>抽出下一個名字，接在已抽出的名字後面。</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>已抽出的名字</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>依抽出的先後排列。也可以在這裡打字或修改。</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>重新抽籤</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>清空已抽出的名字，依名單重新抽籤。</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1。所有名字都已抽出。</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>重新抽籤，共 %n 個名字。</numerusform>
        </translation>
    </message>
</context>
</TS>
