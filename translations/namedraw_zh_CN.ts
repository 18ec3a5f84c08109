<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>名单</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>要抽的名单，每行一个名字。也可以在这里打字或修改；重新抽签时，按当时的名单来抽。</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>下一个名字</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>抽出下一个名字，接在已抽出的名字后面。</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>已抽出的名字</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>按抽出的先后排列。也可以在这里打字或修改。</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>重新抽签</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>清空已抽出的名字，按名单重新抽签。</translation>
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
            <numerusform>重新抽签，共 %n 个名字。</numerusform>
        </translation>
    </message>
</context>
</TS>
