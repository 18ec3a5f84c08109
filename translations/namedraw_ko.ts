<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TForm1</name>
    <message>
        <source>Names</source>
        <translation>이름 목록</translation>
    </message>
    <message>
        <source>The list to draw from, one name a line. Edit it freely; a new draw takes it as it then stands.</source>
        <translation>추첨할 목록으로, 한 줄에 이름 하나입니다. 자유롭게 편집할 수 있으며, 새로 추첨할 때 그때의 목록을 사용합니다.</translation>
    </message>
    <message>
        <source>Next name</source>
        <translation>다음 이름</translation>
    </message>
    <message>
        <source>Reveals the next name of the draw at the end of the drawn names.</source>
        <translation>추첨의 다음 이름을 뽑힌 이름 끝에 보여 줍니다.</translation>
    </message>
    <message>
        <source>Drawn names</source>
        <translation>뽑힌 이름</translation>
    </message>
    <message>
        <source>The names revealed so far, in the order drawn. Editable.</source>
        <translation>지금까지 뽑힌 이름을 뽑힌 순서대로 보여 줍니다. 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>다시 추첨</translation>
    </message>
    <message>
        <source>Empties the drawn names and draws a new order from the names list.</source>
        <translation>뽑힌 이름을 지우고 이름 목록에서 새 순서를 추첨합니다.</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>empty line</source>
        <translation>빈 줄</translation>
    </message>
    <message>
        <source>%1. Every name has been drawn.</source>
        <translation>%1. 모든 이름을 뽑았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>New draw of %n name(s).</source>
        <translation>
            <numerusform>이름 %n개로 새로 추첨했습니다.</numerusform>
        </translation>
    </message>
</context>
</TS>
