// The main window's design, its event wiring and its anchoring.
#include "Unit1.h"

#include "Design.h"
#include "ShowException.h"

// The window icon, an XPM image as C source: read straight from memory, it costs a fraction of
// what loading it as a resource would, through the image format plugins.
#include "MAINICON.xpm"

#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QShortcut>

#include <algorithm>

using namespace Qt::StringLiterals;

TForm1 *Form1 = nullptr;

namespace {

// The design's font, and where it is missing (as on every Linux desktop) one that draws Latin and
// Chinese alike: with a Latin-only font, Chinese lines would be drawn by a fallback font of other
// measures and stand taller than Latin ones.
QStringList designFamilies()
{
    static const QStringList families = [] {
        QStringList list{u"MS Sans Serif"_s};
        if (QFontDatabase::hasFamily(list.front()))
            return list;
        QStringList both;
        for (const QString &family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
            if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin) &&
                !QFontDatabase::isFixedPitch(family))
                both.append(family);
        }
        // Prefer the simplified Chinese cut of a family that comes in several.
        const auto chosen = std::find_if(both.cbegin(), both.cend(), [](const QString &family) {
            return family.endsWith(u" SC"_s);
        });
        if (chosen != both.cend())
            list.append(*chosen);
        else if (!both.isEmpty())
            list.append(both.front());
        return list;
    }();
    return families;
}

QFont designFont(int pixelHeight)
{
    QFont font;
    font.setFamilies(designFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

void designMemo(TMemo *memo, const char *objectName, const QString &name,
                const QString &description)
{
    memo->setObjectName(QLatin1StringView(objectName));
    memo->setFont(designFont(13));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setTabChangesFocus(true);
    memo->setAccessibleName(name);
    memo->setAccessibleDescription(description);
}

void designButton(QPushButton *button, const char *objectName, const QString &caption,
                  const QString &name, const QString &description)
{
    button->setObjectName(QLatin1StringView(objectName));
    button->setText(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(name);
    button->setAccessibleDescription(description);
}

} // namespace

TForm1::TForm1(const QString &namesFile, int codePage)
    : MNames(new TMemo(this)), Button1(new QPushButton(this)), MResult(new TMemo(this)),
      Button2(new QPushButton(this)), FDrawing(*MNames, *MResult, namesFile, codePage),
      FNotices(this)
{
    LoadDesign();
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // A presenter remote's "next" key presses "-->" while it has the focus, as Space does; in a
    // box, Page Down scrolls as ever, and no key draws.
    auto *next = new QShortcut(QKeySequence(Qt::Key_PageDown), Button1);
    next->setContext(Qt::WidgetShortcut);
    connect(next, &QShortcut::activated, Button1, &QPushButton::click);
    // The window is not shown yet: an error box stands on its own.
    Guarded(nullptr, [this] { FDrawing.FormCreate(this); });
}

void TForm1::Button1Click()
{
    Guarded(this, [this] {
        if (const auto revealed = FDrawing.Reveal())
            FNotices.nameRevealed(Utf8Text(revealed->Name), revealed->Last);
    });
}

void TForm1::Button2Click()
{
    Guarded(this, [this] { FNotices.newDraw(FDrawing.Shuffle()); });
}

TForm1::~TForm1()
{
    FDrawing.FormDestroy(this);
}

void TForm1::LoadDesign()
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Form1"_s);
    setWindowIcon(QIcon(QPixmap(MAINICON)));
    setFont(designFont(11));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);

    designMemo(MNames, "MNames", tr("Names"),
               tr("The list to draw from, one name a line. Edit it freely; a new draw takes it "
                  "as it then stands."));
    designButton(Button1, "Button1", u"-->"_s, tr("Next name"),
                 tr("Reveals the next name of the draw at the end of the drawn names."));
    designMemo(MResult, "MResult", tr("Drawn names"),
               tr("The names revealed so far, in the order drawn. Editable."));
    designButton(Button2, "Button2", u"重来"_s, tr("Draw again"),
                 tr("Empties the drawn names and draws a new order from the names list."));
    setTabOrder(MNames, Button1);
    setTabOrder(Button1, MResult);
    setTabOrder(MResult, Button2);

    move(DesignPosition);
    resize(DesignClientSize);
    placeControls();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void TForm1::placeControls()
{
    // Anchoring: the boxes and "-->" keep their distance to the top and the bottom edge, "重来"
    // to the bottom edge only; nothing follows the right edge.
    const int taller = height() - DesignClientSize.height();
    const auto stretched = [taller](QRect rect) {
        rect.setHeight(qMax(0, rect.height() + taller));
        return rect;
    };
    MNames->setGeometry(stretched(MNamesRect));
    Button1->setGeometry(stretched(Button1Rect));
    MResult->setGeometry(stretched(MResultRect));
    Button2->setGeometry(Button2Rect.translated(0, taller));
}
