// SPDX-License-Identifier: GPL-3.0-or-later
// The controls Qt lacks or draws otherwise: the line, the text box that types no shortcut keys,
// the colour button, the twips-placed button and the picture; a button's access key that clicks
// at once, and colours set in every colour group.
#include "forms/controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

#include "desktop/imagefile.h"
#include "forms/syscolors.h"
#include "forms/twips.h"
#include "forms/virtualkey.h"

namespace {

class AccessKeyClicker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (static_cast<QShortcutEvent *>(event)->isAmbiguous() || !button->isEnabled())
            return false; // Qt's own handling: ambiguous keys cycle the focus
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

} // namespace

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour); // in every colour group
    widget->setPalette(p);
}

void clickAtOnceOnAccessKey(QAbstractButton *button)
{
    button->installEventFilter(new AccessKeyClicker(button));
}

void shrinkCaptionToFit(QPushButton *button, double floor)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    QFont f = button->font();
    const double designed = f.pointSizeF();
    if (designed <= 0)
        return;
    // Whole steps of 5 %, so that the captions of one window that shrink look alike.
    for (double scale = 1.0; scale >= floor - 1e-9; scale -= 0.05) {
        f.setPointSizeF(designed * scale);
        const int needed =
            QFontMetrics(f, button).size(Qt::TextShowMnemonic, button->text()).width();
        if (needed <= room || scale - 0.05 < floor) {
            if (scale < 1.0)
                button->setFont(f);
            return;
        }
    }
}

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::setLine(int x1, int y1, int x2, int y2, int widthPixels)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_width = widthPixels;
    relayout();
}

void LineControl::relayout()
{
    const double scale = twips::layoutScale(this);
    m_drawnWidth = scale == 1.0 ? m_width : std::max(1, int(std::lround(m_width * scale)));
    const QLine l = lineInPixels();
    const int pad = (m_drawnWidth + 1) / 2;
    setGeometry(QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                      QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())))
                    .adjusted(-pad, -pad, pad, pad));
    update();
}

void LineControl::setFixedColour(const QColor &colour)
{
    m_fixed = colour;
    m_systemIndex = -1;
    update();
}

void LineControl::setSystemColour(int index)
{
    m_systemIndex = index;
    update();
}

QColor LineControl::colour() const
{
    return m_systemIndex >= 0 ? syscolor::color(m_systemIndex) : m_fixed;
}

QLine LineControl::lineInPixels() const
{
    const QWidget *ref = parentWidget() ? parentWidget() : this;
    return QLine(twips::toPixels(m_x1, ref), twips::toPixels(m_y1, ref), twips::toPixels(m_x2, ref),
                 twips::toPixels(m_y2, ref));
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(colour(), m_drawnWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(lineInPixels().translated(-pos()));
}

namespace {

// The name box as a screen reader sees it: Qt's own line edit interface but for one thing. Qt
// reports no run of text attributes (each run empty, at its offset), and Orca, joining such
// runs, reads the box's text without its last character ("Your Nam"); here the whole text is
// one run.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}
    TextBox *box() const { return static_cast<TextBox *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text.
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QString attributes(int offset, int *start, int *end) const override
    {
        // One run, without attributes, over the whole text.
        *start = 0;
        *end = std::max(characterCount(), offset);
        return QString();
    }
    QRect characterRect(int offset) const override
    {
        const QRect r = box()->characterRect(offset);
        return r.isNull() ? r : QRect(box()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    // The caret and the selection.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    // Editing, as Qt's own does it: the whole text set anew, which the box's owner checks.
    void deleteText(int start, int end) override
    {
        box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString &text) override
    {
        box()->setText(box()->text().replace(start, end - start, text));
    }
};

QAccessibleInterface *textBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TextBox"))
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    return nullptr;
}

} // namespace

TextBox::TextBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    static const bool accessible = (QAccessible::installFactory(textBoxAccessible), true);
    Q_UNUSED(accessible);
}

QRect TextBox::characterRect(int offset) const
{
    const QString t = text();
    if (offset < 0 || offset >= t.size())
        return QRect();
    // Where the box draws its text: inside its frame and margins, two pixels in (as Qt's line
    // edit does), aligned as it is set. A text wider than the box scrolls, which this ignores.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins())
                             .adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(t);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    const int left = align & Qt::AlignRight     ? inside.right() + 1 - width
                     : align & Qt::AlignHCenter ? inside.left() + (inside.width() - width) / 2
                                                : inside.left();
    const int top = inside.top() + (inside.height() - metrics.height()) / 2;
    return QRect(left + metrics.horizontalAdvance(t.left(offset)), top,
                 metrics.horizontalAdvance(t.mid(offset, 1)), metrics.height());
}

bool TextBox::typesText(Qt::KeyboardModifiers modifiers)
{
    // On X11 AltGr comes as the group switch, not as Alt.
    if (modifiers.testFlag(Qt::GroupSwitchModifier))
        return true;
    return !(modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

void TextBox::setRefusal(std::function<QString(const QString &)> firstRefused)
{
    m_firstRefused = std::move(firstRefused);
}

QString TextBox::withInserted(const QString &inserted) const
{
    const QString t = text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : cursorPosition();
    return t.left(from) + inserted + t.mid(to);
}

bool TextBox::refuses(const QString &inserted)
{
    if (!m_firstRefused || isReadOnly())
        return false;
    const QString character = m_firstRefused(withInserted(inserted));
    if (character.isEmpty())
        return false;
    emit refused(character);
    return true;
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Refused before the box sees it: let in, even for a moment, the key would replace the
    // selection, and a screen reader would hear the selection deleted.
    if (event->matches(QKeySequence::Paste) && refuses(QGuiApplication::clipboard()->text())) {
        event->accept();
        return;
    }
    if (!event->text().isEmpty() && typesText(event->modifiers()) && refuses(event->text())) {
        event->accept();
        return;
    }
    if (event->text().isEmpty() || typesText(event->modifiers())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The same key without its text: a shortcut still finds it, nothing is typed.
    QKeyEvent bare(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                   event->isAutoRepeat(), event->count(), event->device());
    bare.setTimestamp(event->timestamp());
    bare.setAccepted(false);
    QLineEdit::keyPressEvent(&bare);
    event->setAccepted(bare.isAccepted());
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || !refuses(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends, and nothing of it goes in.
    QInputMethodEvent ended(QString(), {});
    QLineEdit::inputMethodEvent(&ended);
    event->accept();
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText() && refuses(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

namespace {

constexpr int MessageTipMs = 8000;
// The smallest text a message shrinks to where its area is small (a large desktop font, a
// window laid out smaller to fit the screen).
constexpr qreal MessageTipMinPoints = 6;

QAccessibleInterface *messageTipAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("MessageTip"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

MessageTip::MessageTip(QWidget *anchor, const QRect &areaTwips)
    // A child of the control's parent, not a window of its own: it moves with the window, stays
    // on it, and takes no input, so a click near it reaches what lies beside.
    : QLabel(anchor->parentWidget()), m_anchor(anchor), m_areaTwips(areaTwips)
{
    static const bool accessible = (QAccessible::installFactory(messageTipAccessible), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setWordWrap(true);
    hide();
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(MessageTipMs);
    connect(&m_timeout, &QTimer::timeout, this, &QWidget::hide);
    anchor->installEventFilter(this);
}

QRect MessageTip::area() const
{
    const QWidget *ref = parentWidget();
    const QPoint topLeft(twips::toPixels(m_areaTwips.left(), ref),
                         twips::toPixels(m_areaTwips.top(), ref));
    const QPoint end(twips::toPixels(m_areaTwips.left() + m_areaTwips.width(), ref),
                     twips::toPixels(m_areaTwips.top() + m_areaTwips.height(), ref));
    return QRect(topLeft, end - QPoint(1, 1));
}

void MessageTip::showMessage(const QString &text)
{
    hide(); // shown anew: the accessibility tree hears it appear again
    setText(text);
    setAccessibleName(text);
    // On one line where it fits the area, wrapped to the area's width where not, and in a
    // smaller font where even that is too tall.
    const QRect room = area();
    const int chrome = 2 * (margin() + frameWidth()) + 2;
    QFont f = QToolTip::font();
    int width = room.width();
    for (;;) {
        setFont(f);
        width = std::min(fontMetrics().horizontalAdvance(text) + chrome, room.width());
        if (heightForWidth(width) <= room.height() || f.pointSizeF() <= MessageTipMinPoints)
            break;
        f.setPointSizeF(std::max(MessageTipMinPoints, f.pointSizeF() - 0.5));
    }
    const int height = std::min(heightForWidth(width), room.height());
    // Beside the control: from its left edge as far as the area allows, against the area's edge
    // nearest to it.
    const QRect at = m_anchor->geometry();
    const int left = std::clamp(at.left(), room.left(), room.right() + 1 - width);
    const int top = at.top() >= room.bottom() ? room.bottom() + 1 - height : room.top();
    setGeometry(left, top, width, height);
    raise();
    show();
    m_timeout.start();
}

bool MessageTip::eventFilter(QObject *watched, QEvent *event)
{
    // Gone with the control's focus or the control itself.
    if (watched == m_anchor && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        hide();
    return false;
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool sunken = isDown() || isChecked();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&p, rect(), palette(), sunken, &face);
    const QRect inside = rect().adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    style()->drawItemText(&p, inside, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        focus.backgroundColor = face.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void TwipsButton::setLeft(float left)
{
    m_left = left;
    reposition();
}

void TwipsButton::setTop(float top)
{
    m_top = top;
    reposition();
}

void TwipsButton::setPosition(float left, float top)
{
    m_left = left;
    m_top = top;
    reposition();
}

void TwipsButton::setTwipsGeometry(float left, float top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    relayout();
}

void TwipsButton::relayout()
{
    resize(twips::toPixels(m_width, this), twips::toPixels(m_height, this));
    reposition();
}

void TwipsButton::reposition()
{
    move(twips::toPixels(m_left, this), twips::toPixels(m_top, this));
}

void TwipsButton::keyPressEvent(QKeyEvent *event)
{
    const int shift = (event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0) |
                      (event->modifiers().testFlag(Qt::ControlModifier) ? 2 : 0) |
                      (event->modifiers().testFlag(Qt::AltModifier) ? 4 : 0);
    emit keyDown(virtualkey::fromEvent(*event), shift);
    QPushButton::keyPressEvent(event);
}

void PictureControl::setPictureFile(const QString &path)
{
    m_file = path;
    setPixmap(QPixmap());
}

QPixmap PictureControl::picture()
{
    if (pixmap().isNull() && !m_file.isEmpty())
        setPixmap(render());
    return pixmap();
}

QPixmap PictureControl::render() const
{
    const QImage natural = imagefile::read(m_file, "BMP");
    const qreal ratio = devicePixelRatioF();
    const QSize device(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    if (natural.isNull() || device == natural.size() || device.isEmpty())
        return QPixmap::fromImage(natural);
    const qsizetype dot = m_file.lastIndexOf(u'.');
    const QString larger = m_file.left(dot) + QStringLiteral("@2x") + m_file.mid(dot);
    QImage source = QFile::exists(larger) ? imagefile::read(larger, "BMP") : QImage();
    if (source.isNull())
        source = natural;
    if (source.size() != device)
        source = source.convertToFormat(QImage::Format_RGB32)
                     .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap drawn = QPixmap::fromImage(source);
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

void PictureControl::relayout()
{
    if (!pixmap().isNull())
        setPixmap(render());
}

void PictureControl::setVisible(bool visible)
{
    if (visible)
        picture();
    QLabel::setVisible(visible);
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    if (click)
        emit clicked();
}
