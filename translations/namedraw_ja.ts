<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>名前リスト</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>抽選に使う名前のリスト。1 行に 1 人の名前。自由に編集できます。新しい抽選では、その時点のリストを使います。</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>次の名前</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>抽選の次の名前を、抽選済みの名前の最後に表示します。</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>抽選済みの名前</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>これまでに抽選された名前（抽選順）。編集できます。</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>もう一度抽選</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>抽選済みの名前を消去し、名前リストから新しい順番を抽選します。</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>空の行</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1。すべての名前を抽選しました。</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>%n 人の名前で新しく抽選しました。</numerusform>
        </translation>
    </message>
</context>
</TS>
