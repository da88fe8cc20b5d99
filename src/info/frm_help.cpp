#include "frm_help.h"

#include "help_texts.h"
#include "platform/colors.h"
#include "platform/layout.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

// The pictures are compiled into the static library; register them before the first use.
static void initHelpImages() {
    static const bool done = [] {
        Q_INIT_RESOURCE(help_images);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
const OleColor darkGrey = 0x00404040;
const OleColor grey = 0x00808080;
const OleColor applicationWorkspace = 0x8000000C;
const OleColor white = 0x00FFFFFF;

QFont face(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    return font;
}

void fill(QWidget* widget, OleColor background) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colors::toQColor(background));
    widget->setPalette(palette);
}

QFrame* addShape(QWidget* parent, const char* name, QRect geometry, OleColor color) {
    auto* shape = new QFrame(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(geometry);
    fill(shape, color);
    return shape;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                 const QFont& font, OleColor background, OleColor foreground) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    fill(label, background);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colors::toQColor(foreground));
    label->setPalette(palette);
    return label;
}

// A multi-line text box that shows its text in white on dark grey and takes no input.
QPlainTextEdit* addText(QWidget* parent, int number, const QString& text, QRect geometry) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("Text%1").arg(number));
    box->setGeometry(geometry);
    box->setFont(layout::dialogFont(11.25));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setPlainText(text);
    box->document()->setDocumentMargin(2); // as narrow as a text box's own margin
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colors::toQColor(darkGrey));
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    box->setPalette(palette);
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLabel* addPicture(QWidget* parent, int number, QRect geometry) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Picture%1").arg(number));
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(frm_help::pictureResource(number)));
    return picture;
}
} // namespace

QString frm_help::pictureResource(int number) {
    return QStringLiteral(":/help/picture%1.jpg").arg(number);
}

frm_help::frm_help(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    initHelpImages();
    setObjectName(QStringLiteral("frm_help"));
    setWindowTitle(help_texts::caption);
    setFixedSize(layout::px(17580), layout::px(11100));
    fill(this, darkGrey);

    // The window's texts are white on its dark grey, whatever the desktop's colours.
    Label1 = addLabel(this, "Label1", help_texts::label1, layout::rect(360, 240, 975, 735),
                      layout::dialogFont(21.75), darkGrey, white);
    Shape1 = addShape(this, "Shape1", layout::rect(1440, 0, 7575, 1095), grey);
    Label2 = addLabel(this, "Label2", help_texts::label2, layout::rect(3600, 360, 3375, 375),
                      face("Trebuchet MS", 12), grey, applicationWorkspace);

    const QRect textPlaces[8] = {
        layout::rect(360, 1440, 8295, 735),   layout::rect(360, 2400, 5655, 1455),
        layout::rect(360, 3960, 7095, 1575),  layout::rect(240, 5520, 2655, 1695),
        layout::rect(10680, 120, 4815, 735),  layout::rect(10680, 840, 4815, 1335),
        layout::rect(10680, 4920, 4815, 735), layout::rect(10680, 8280, 6615, 735),
    };
    for (int i = 0; i < 8; ++i)
        Text[i] = addText(this, i + 1, help_texts::texts[i], textPlaces[i]);

    const QRect picturePlaces[7] = {
        layout::rect(6120, 2520, 2655, 855),   layout::rect(7800, 3600, 1935, 1695),
        layout::rect(3000, 5520, 3615, 2415),  layout::rect(6720, 5520, 3615, 2415),
        layout::rect(10680, 1920, 5055, 2775), layout::rect(10680, 5640, 6615, 2415),
        layout::rect(10920, 9000, 6015, 1935),
    };
    for (int i = 0; i < 7; ++i)
        Picture[i] = addPicture(this, i + 1, picturePlaces[i]);
    Shape2 = addShape(Picture[0], "Shape2", layout::rect(0, 0, 255, 255), darkGrey);
    Shape3 = addShape(Picture[6], "Shape3", layout::rect(360, 240, 375, 375), darkGrey);
    Shape4 = addShape(Picture[4], "Shape4", layout::rect(360, 240, 375, 375), darkGrey);

    Label3 = addLabel(this, "Label3", help_texts::label3, layout::rect(1440, 9120, 8415, 975),
                      face("Segoe UI Symbol", 11.25), darkGrey, white);
}

// Only the close box closes the window.
void frm_help::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
