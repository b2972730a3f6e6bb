// SPDX-License-Identifier: GPL-3.0-or-later
// Controls the game's windows need and Qt lacks or draws otherwise: a straight line, a text box
// that types nothing for shortcut keys, a button drawn in one colour, a push button that keeps
// its place in (fractional) twips, and a picture that reports clicks; colours set in every colour
// group, and access keys that click at once.
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAbstractButton;

// Sets the name that the program and its tests know a control by; returns the control.
template <typename T> T *named(T *object, QStringView name)
{
    object->setObjectName(name.toString());
    return object;
}

// Gives one role of a widget's palette the same colour in every colour group, so that it holds
// whether its window is active, inactive or disabled.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// Makes a button's access key (the letter after '&' in its caption, with Alt) click it at once,
// as a mouse click does (HeldAccessKeys, installed by the program, makes it once per press however
// long the key is held). Qt plays a 100 ms press animation first, which would make Alt+N start a
// game a tenth of a second late.
void clickAtOnceOnAccessKey(QAbstractButton *button);

// A caption too wide for its push button (a translation longer than the word the button was
// sized for) is set in a smaller size of its font, down to `floor` times the size it has, rather
// than cut at both ends. A caption that fits keeps its size. Call once the button has its size.
void shrinkCaptionToFit(QPushButton *button, double floor);

// A straight line between two points in twips, a given number of pixels wide. Its colour is
// either fixed or a system colour, so that it follows the desktop's scheme.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent);

    void setLine(int x1, int y1, int x2, int y2, int widthPixels);
    // Draws the line again at its window's layout scale, its width scaled with it.
    void relayout();
    void setFixedColour(const QColor &colour);
    void setSystemColour(int index);
    QColor colour() const;
    QLine lineInPixels() const; // in the parent's coordinates

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_width = 1;      // as designed
    int m_drawnWidth = 1; // at the window's layout scale
    QColor m_fixed;
    int m_systemIndex = -1;
};

// An editable text box that, like the desktop's own, types nothing for a key held with Alt, Ctrl
// or Meta: Alt+N pressed out of habit must not replace a name with "n". Its editing shortcuts
// (Ctrl+A, Ctrl+V, Ctrl+Z and the rest) work as in any text box, and AltGr, which types
// characters on many keyboards, still types them.
//
// A text box can be given a rule for what it refuses: a typed key, a paste (by its key), an input
// method's text or a drop that would leave a refused character in the box changes nothing, not
// even the selection, and the box says which character it was. The rule sees the whole text the
// edit would leave, so that a combining accent typed after its letter is judged with it.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    TextBox(const QString &text, QWidget *parent);

    // Whether a key press may type its text: not with Alt, Ctrl or Meta held, unless AltGr is.
    static bool typesText(Qt::KeyboardModifiers modifiers);

    // The rule: the first character of a text that the box refuses, or an empty text.
    void setRefusal(std::function<QString(const QString &)> firstRefused);
    // The text the box would hold with this inserted in place of the selection, or at the cursor.
    QString withInserted(const QString &inserted) const;
    // Where the character at the offset is drawn, in the box's coordinates; empty past the end.
    QRect characterRect(int offset) const;

signals:
    void refused(const QString &character);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Whether inserting the text is refused; says so if it is.
    bool refuses(const QString &inserted);
    std::function<QString(const QString &)> m_firstRefused;
};

// A short message shown for a while in a free part of a control's window, next to the control,
// in the desktop's tooltip colours: it covers no control, so the window stays usable while it is
// up. A screen reader reads it out as it appears: the accessibility tree shows it as a
// notification.
class MessageTip : public QLabel
{
    Q_OBJECT
public:
    // The message stands within the area, in twips of the control's parent, as close to the
    // control as it can: pick a part of the window that holds no control.
    MessageTip(QWidget *anchor, const QRect &areaTwips);
    // Shows the message, or shows it anew if it is up: a screen reader reads it again.
    void showMessage(const QString &text);
    // The area in pixels of the control's parent, as the layout stands now.
    QRect area() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_anchor;
    QRect m_areaTwips;
    QTimer m_timeout;
};

// A push button drawn in its own colour (the palette's Button role), flat, with a plain raised
// edge that sinks while it is pressed, instead of the style's shaded face.
class ColourButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A push button whose Left and Top live in twips as single-precision values. The values read
// back are exactly those written; the button itself stands on the nearest whole pixel.
class TwipsButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    void setLeft(float left);
    void setTop(float top);
    // Both at once: one move of the widget instead of two.
    void setPosition(float left, float top);
    void setTwipsGeometry(float left, float top, int width, int height);
    // Sizes and places the button again at its window's layout scale.
    void relayout();

signals:
    // A key went down while the button held the focus: the virtual-key code and the shift state.
    void keyDown(int keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reposition();
    float m_left = 0, m_top = 0;
    int m_width = 0, m_height = 0;
};

// A picture that reports a click on itself. Its bitmap is read when it is first shown or asked
// for, so that a window whose pictures start hidden does not wait for them. Where its box is
// drawn at its natural size (15 twips to the pixel, one device pixel to the logical one) the
// bitmap is shown as it is; on any other scale, a screen's device pixel ratio or a window's
// layout scale, the picture is drawn from its twice-as-large variant (the file's name with
// "@2x" before the extension), smoothly resized to the box's device pixels, so that it stays
// sharp.
class PictureControl : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The bitmap file (a BMP) the picture shows.
    void setPictureFile(const QString &path);
    // The picture's bitmap, read now if it has not been.
    QPixmap picture();
    void setVisible(bool visible) override;
    // Draws the picture anew for its box's current size and device pixel ratio.
    void relayout();
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap render() const;
    QString m_file;
    bool m_pressed = false;
};
