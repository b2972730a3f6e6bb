// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the catalogue the locale picks, every catalogue complete, every
// translated text within its control in the control's own font, windows of unchanged sizes,
// access keys that stay apart, and the untouched name refused in every language.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

#include "access.h"
#include "forms/controls.h"
#include "records.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "system/l10n.h"
#include "testprogram.h"

namespace {

const QStringList Languages = {u"de"_qs, u"es"_qs, u"fr"_qs, u"it"_qs, u"ru"_qs};

// One language's catalogues, the game's and Qt's, installed for as long as it lives; "en"
// installs the game's plurals alone, as the program does under an English locale.
class Language
{
public:
    explicit Language(const QString &name)
    {
        QVERIFY2(m_game.load(u"verorez_"_qs + name, QStringLiteral(VEROREZ_TRANSLATIONS)),
                 qPrintable(u"no catalogue verorez_"_qs + name));
        QVERIFY(QCoreApplication::installTranslator(&m_game));
        if (name == u"en")
            return; // the game's own texts, with the catalogue of their plurals
        if (m_qt.load(u"qtbase_"_qs + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_game);
    }

private:
    QTranslator m_game;
    QTranslator m_qt;
};

// The room a control gives its text, in pixels, as its style lays it out.
int roomFor(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->contentsRect().width() - 2 * label->margin() - label->indent();
    if (qobject_cast<ColourButton *>(control))
        return control->width() - 5; // its face inside a 2-pixel edge, moved by 1 when pressed
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                            : 0;
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        return contents.marginsRemoved(box->textMargins()).width() - 2 * 2; // Qt's own margin
    }
    return -1;
}

QString shownText(QWidget *control)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(control))
        text = button->text();
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        text = box->text();
    return text.remove(QRegularExpression(u"&(?=.)"_qs));
}

// The access key of a caption: the letter after a single ampersand, in lower case.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

struct Message
{
    QString context;
    QString source;
    QStringList translations;
    bool unfinished = false;
    bool numerus = false;
};

QList<Message> readCatalogue(const QString &path, QString *language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"TS") {
            *language = xml.attributes().value(u"language"_qs).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(u"numerus"_qs) == u"yes";
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    m.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    m.unfinished = !xml.attributes().value(u"type"_qs).isEmpty();
                    if (m.numerus) {
                        while (xml.readNextStartElement())
                            m.translations.append(xml.readElementText());
                    } else {
                        m.translations.append(xml.readElementText());
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    return messages;
}

// The placeholders a text fills: %1, %2 ... and %n, each once, in any order.
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression marker(u"%(\\d|n)"_qs);
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void languageChoice_data();
    void languageChoice();
    void cataloguesComplete_data();
    void cataloguesComplete();
    void textsFit_data();
    void textsFit();
    void captionsShrinkOnlyToFit_data();
    void captionsShrinkOnlyToFit();
    void windowsKeepTheirSizes_data();
    void windowsKeepTheirSizes();
    void accessKeysApart_data();
    void accessKeysApart();
    void untouchedNameRefused_data();
    void untouchedNameRefused();
    void refusalCoversNoControl_data();
    void refusalCoversNoControl();
    void scoresSaidInPlural_data();
    void scoresSaidInPlural();

private:
    void allLanguages(bool withEnglish);
};

void TestTranslations::allLanguages(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << u"en"_qs;
    for (const QString &l : Languages)
        QTest::newRow(qPrintable(l)) << l;
}

void TestTranslations::languageChoice_data()
{
    QTest::addColumn<QByteArray>("language"); // LANGUAGE
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("nothing set: C")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QStringList{u"C"_qs};
    QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray()
                                << QByteArray("de_AT.UTF-8") << QStringList{u"de_AT"_qs, u"de"_qs};
    QTest::newRow("modifier dropped")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("fr_FR.ISO-8859-15@euro")
        << QStringList{u"fr_FR"_qs, u"fr"_qs};
    QTest::newRow("LC_MESSAGES over LANG")
        << QByteArray() << QByteArray() << QByteArray("it_IT.UTF-8") << QByteArray("de_DE.UTF-8")
        << QStringList{u"it_IT"_qs, u"it"_qs};
    QTest::newRow("LC_ALL over both")
        << QByteArray() << QByteArray("es_ES.UTF-8") << QByteArray("it_IT.UTF-8")
        << QByteArray("de_DE.UTF-8") << QStringList{u"es_ES"_qs, u"es"_qs};
    QTest::newRow("LANGUAGE list first")
        << QByteArray("ru:pt_BR:de") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
        << QStringList{u"ru"_qs, u"pt_BR"_qs, u"pt"_qs, u"de"_qs};
    QTest::newRow("LANGUAGE's empty entries skipped")
        << QByteArray(":de::") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8")
        << QStringList{u"de"_qs};
    QTest::newRow("LANGUAGE ignored under C") << QByteArray("de") << QByteArray("C") << QByteArray()
                                              << QByteArray("fr_FR.UTF-8") << QStringList{u"C"_qs};
    QTest::newRow("LANGUAGE ignored under C.UTF-8")
        << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
        << QStringList{u"C"_qs};
    QTest::newRow("LANGUAGE ignored under POSIX")
        << QByteArray("de") << QByteArray() << QByteArray("POSIX") << QByteArray()
        << QStringList{u"C"_qs};
}

// The languages are tried in gettext's order, and a C locale keeps the game's own texts.
void TestTranslations::languageChoice()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, wanted);
    QCOMPARE(l10n::wantedLanguages(language, lcAll, lcMessages, lang), wanted);
    // English stops the search: its texts are the game's own, not a catalogue's.
    QVERIFY(l10n::isOwnLanguage(u"C"_qs));
    QVERIFY(l10n::isOwnLanguage(u"en_GB"_qs));
    QVERIFY(!l10n::isOwnLanguage(u"de"_qs));
}

void TestTranslations::cataloguesComplete_data()
{
    allLanguages(false);
}

// Every text translated, none left unfinished, each translation filling the same placeholders
// and marking one access key where the English does.
void TestTranslations::cataloguesComplete()
{
    QFETCH(QString, language);
    QString declared;
    const QList<Message> messages = readCatalogue(
        QStringLiteral(VEROREZ_SOURCE_DIR "/assets/translations/verorez_") + language + u".ts"_qs,
        &declared);
    QCOMPARE(declared, language);
    // The same texts in every catalogue: what lupdate gathered from the sources.
    QString german;
    QSet<QString> wantedTexts, texts;
    for (const Message &m : readCatalogue(
             QStringLiteral(VEROREZ_SOURCE_DIR "/assets/translations/verorez_de.ts"), &german))
        wantedTexts.insert(m.context + u'\x1f' + m.source);
    for (const Message &m : messages)
        texts.insert(m.context + u'\x1f' + m.source);
    QVERIFY(wantedTexts.size() > 100);
    QCOMPARE(texts, wantedTexts);
    const int forms = language == u"ru" ? 3 : 2;
    for (const Message &m : messages) {
        const QString where = m.context + u": "_qs + m.source;
        QVERIFY2(!m.unfinished, qPrintable(where));
        QCOMPARE(m.translations.size(), m.numerus ? forms : 1);
        for (const QString &t : m.translations) {
            QVERIFY2(!t.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(t) == placeholders(m.source), qPrintable(where + u" -> "_qs + t));
            QVERIFY2(accessKey(t).isNull() == accessKey(m.source).isNull(),
                     qPrintable(where + u" -> "_qs + t));
            QVERIFY2(t.endsWith(u'\n') == m.source.endsWith(u'\n'), qPrintable(where));
        }
    }
}

void TestTranslations::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("score"); // the score dialog's points shown, or -1 before any game
    const QStringList gameControls = {u"lblCounter"_qs, u"lblTimer"_qs, u"cmdNew"_qs,
                                      u"cmdStart"_qs,   u"cmdPause"_qs, u"cmdExit"_qs};
    // Each form of the languages' plurals, and the widest numbers a minute gives.
    const QList<int> scores = {-1, 0, 1, 2, 5, 21, 22, 101, 888};
    for (const QString &l : QStringList{u"en"_qs} + Languages) {
        auto row = [&](const QString &window, const QString &control, int score) {
            const QString name =
                l + u' ' + control + (score >= 0 ? u' ' + QString::number(score) : QString());
            QTest::newRow(qPrintable(name)) << l << window << control << score;
        };
        for (const QString &c : gameControls)
            row(u"frmVerorez"_qs, c, -1);
        row(u"frmHiscore"_qs, u"cmdExit"_qs, -1);
        row(u"frmPoints"_qs, u"txtName"_qs, -1);
        row(u"frmPoints"_qs, u"cmdOK"_qs, -1);
        for (int score : scores)
            row(u"frmPoints"_qs, u"txtPoint"_qs, score);
    }
}

// Each text of a window, in each language, within the room its control gives it, measured with
// the control's own font and the fonts Qt falls back to for glyphs that font lacks.
void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, score);
    Language installed(language);
    TestProgram test;
    Form *form = nullptr;
    if (window == u"frmVerorez") {
        form = &test.game();
    } else if (window == u"frmHiscore") {
        form = &test.program.hiscoreWindow();
    } else if (window == u"frmPoints") {
        form = &test.program.pointsWindow();
        if (score >= 0) {
            test.program.state().Score = qint16(score);
            inside(test.program.pointsWindow()).Form_Activate();
        }
    }
    QVERIFY(form);
    if (form == &test.game())
        test.showGame();
    else
        form->showForm();
    QWidget *c = form->client()->findChild<QWidget *>(control);
    QVERIFY(c);
    const QString text = shownText(c);
    QVERIFY(!text.isEmpty());
    if (score >= 0)
        QVERIFY2(text.contains(QString::number(score)), qPrintable(text));
    const int needed = c->fontMetrics().horizontalAdvance(text);
    const int room = roomFor(c);
    QVERIFY2(needed <= room,
             qPrintable(
                 u"\"%1\" needs %2 px, %3 has %4"_qs.arg(text).arg(needed).arg(control).arg(room)));
}

void TestTranslations::captionsShrinkOnlyToFit_data()
{
    allLanguages(true);
}

// A game button's caption keeps the size it was designed at wherever it fits at that size (in
// English always); one that does not is set smaller, but not below 55 % of it (textsFit checks
// that it then fits).
void TestTranslations::captionsShrinkOnlyToFit()
{
    QFETCH(QString, language);
    Language installed(language);
    TestProgram test;
    test.showGame();
    const double scale = test.game().layoutScale();
    const QList<std::pair<const char16_t *, double>> designed = {
        {u"cmdNew", 36}, {u"cmdStart", 27.75}, {u"cmdPause", 27.75}, {u"cmdExit", 36}};
    for (const auto &[name, points] : designed) {
        auto *button = control<QPushButton>(test.game(), QString::fromUtf16(name));
        QFont atDesign = button->font();
        atDesign.setPointSizeF(points * scale);
        const bool fits =
            QFontMetrics(atDesign, button).size(Qt::TextShowMnemonic, button->text()).width() <=
            roomFor(button);
        const double size = button->font().pointSizeF();
        const QString what = u"%1 \"%2\" at %3 pt, designed at %4 pt"_qs
                                 .arg(QString::fromUtf16(name), button->text())
                                 .arg(size)
                                 .arg(points * scale);
        if (fits)
            QVERIFY2(qFuzzyCompare(size, points * scale), qPrintable(what));
        else
            QVERIFY2(size < points * scale && size >= 0.55 * points * scale - 0.01,
                     qPrintable(what));
        if (language == u"en")
            QVERIFY2(fits, qPrintable(what));
    }
}

void TestTranslations::windowsKeepTheirSizes_data()
{
    allLanguages(false);
}

// The windows and their controls are as large in every language as in English. Each window is
// also kept as a picture in the build tree (tests/screenshots), to look at.
void TestTranslations::windowsKeepTheirSizes()
{
    QFETCH(QString, language);
    auto geometries = [](const QString &name, bool keepPicture) {
        TestProgram test;
        QList<Form *> forms = {&test.game()};
        test.showGame();
        test.playGame(17);
        forms.append(&test.program.pointsWindow());
        forms.append(&test.program.hiscoreWindow());
        test.program.hiscoreWindow().showForm();
        QList<QRect> found;
        for (Form *f : forms) {
            found.append(QRect(QPoint(), f->client()->size()));
            for (QWidget *w : f->client()->findChildren<QWidget *>())
                found.append(w->geometry());
            if (keepPicture) {
                QDir().mkpath(QStringLiteral(VEROREZ_SCREENSHOTS));
                f->grab().save(
                    QStringLiteral(VEROREZ_SCREENSHOTS "/%1-%2.png").arg(name, f->objectName()));
            }
        }
        return found;
    };
    const QList<QRect> english = geometries(u"en"_qs, false);
    Language installed(language);
    QCOMPARE(geometries(language, true), english);
}

void TestTranslations::accessKeysApart_data()
{
    allLanguages(true);
}

// Within a window no two controls or menu titles share an access key, nor do the entries of a
// menu: Alt and a letter presses one thing.
void TestTranslations::accessKeysApart()
{
    QFETCH(QString, language);
    Language installed(language);
    TestProgram test;
    auto apart = [](const QString &where, const QStringList &captions) {
        QSet<QChar> keys;
        for (const QString &caption : captions) {
            const QChar key = accessKey(caption);
            QVERIFY2(!key.isNull() || caption == u"?", qPrintable(where + u": "_qs + caption));
            if (key.isNull())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(where + u": "_qs + captions.join(u", ")));
            keys.insert(key);
        }
    };
    const frmVerorez &game = test.game();
    QStringList gameKeys;
    for (const char *button : {"cmdNew", "cmdStart", "cmdPause", "cmdExit"})
        gameKeys.append(control<QPushButton>(game, button)->text());
    const QList<QMenu *> menus = {control<QMenu>(game, "mnuFile"),
                                  control<QMenu>(game, "mnuOptions"), control<QMenu>(game, "mnuQ")};
    for (QMenu *m : menus)
        gameKeys.append(m->title());
    apart(u"frmVerorez"_qs, gameKeys);
    for (QMenu *m : menus) {
        QStringList entries;
        for (QAction *a : m->actions())
            entries.append(a->text());
        apart(m->objectName(), entries);
    }
}

void TestTranslations::untouchedNameRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("offered"); // what the name box offers first
    QTest::addColumn<QString>("refusal"); // the message that refuses it
    QTest::addColumn<QString>("other");   // another language's offer, which is a name here
    QTest::newRow("en") << u"en"_qs << u"Your Name"_qs << u"Don't you want to change your name"_qs
                        << u"Dein Name"_qs;
    QTest::newRow("de") << u"de"_qs << u"Dein Name"_qs << u"Willst du deinen Namen nicht ändern?"_qs
                        << u"Votre nom"_qs;
    QTest::newRow("es") << u"es"_qs << u"Tu nombre"_qs << u"¿No quieres cambiar tu nombre?"_qs
                        << u"Il tuo nome"_qs;
    QTest::newRow("fr") << u"fr"_qs << u"Votre nom"_qs
                        << u"Vous ne voulez pas changer de nom\u202f?"_qs << u"Tu nombre"_qs;
    QTest::newRow("it") << u"it"_qs << u"Il tuo nome"_qs << u"Non vuoi cambiare il tuo nome?"_qs
                        << u"Dein Name"_qs;
    QTest::newRow("ru") << u"ru"_qs << u"Ваше имя"_qs << u"Не хотите сменить имя?"_qs
                        << u"Votre nom"_qs;
}

// The name the dialog offers is refused untouched in every language, and so is the game's own
// "Your Name"; another language's offer is just a name. What the table file then holds is the
// player's name and the default table's own names, never a translated default.
void TestTranslations::untouchedNameRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, offered);
    QFETCH(QString, refusal);
    QFETCH(QString, other);
    Language installed(language);
    TestProgram test;
    test.showGame();
    test.playGame(5);
    frmPoints &dialog = test.program.pointsWindow();
    QVERIFY(dialog.isVisible());
    QLineEdit *name = control<QLineEdit>(dialog, "txtName");
    QCOMPARE(name->text(), offered);

    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QCOMPARE(test.messages.texts(), QStringList{refusal});
    QVERIFY(dialog.isVisible());
    name->setText(u"Your Name"_qs);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QCOMPARE(test.messages.texts(), QStringList(2, refusal));
    QVERIFY(dialog.isVisible());

    name->setText(other);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QCOMPARE(test.messages.texts().size(), 2);
    QVERIFY(!dialog.isVisible());
    QVERIFY(test.program.hiscoreWindow().isVisible());
    inside(test.program.hiscoreWindow()).cmdExit_Click();
    QVERIFY(test.settle()); // Exit's save is written off the window's thread
    QFile file(test.hiscorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QCOMPARE(records::textOf(stored, 3), other.toLatin1());
    for (int p = 2; p <= 10; ++p)
        QCOMPARE(records::textOf(stored, 2 + p), "Name" + QByteArray::number(p - 1));
    QCOMPARE(records::textOf(stored, 13), QByteArray("5"));
}

void TestTranslations::refusalCoversNoControl_data()
{
    allLanguages(true);
}

// In every language, a refused edit keeps the offered name in that language, and the message
// that says why stands inside the green frame, over no control, its text whole, while the
// dialog keeps its layout: OK can be pressed at once.
void TestTranslations::refusalCoversNoControl()
{
    QFETCH(QString, language);
    Language installed(language);
    TestProgram test;
    test.game().showForm();
    test.playGame(5);
    frmPoints &dialog = test.program.pointsWindow();
    QLineEdit *name = control<QLineEdit>(dialog, "txtName");
    const QString offered = name->text();
    // The first edit, refused, comes through the accessibility tree (a screen reader's, an
    // on-screen keyboard's), past the box's own checks.
    QAccessible::queryAccessibleInterface(name)->editableTextInterface()->replaceText(
        0, int(offered.size()), u"\u4E2D"_qs);
    QCOMPARE(name->text(), offered);
    // A lone accent gives the longest message: the accent on its circle and its code.
    name->setFocus();
    name->selectAll();
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, u"\u0301"_qs, Qt::NoModifier);
    QCOMPARE(name->text(), offered);
    MessageTip *message = control<MessageTip>(dialog, "nameMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(u"U+0301"_qs), qPrintable(message->text()));
    const QRect at = message->geometry();
    QVERIFY2(message->heightForWidth(at.width()) <= at.height(), qPrintable(message->text()));
    for (QWidget *other : dialog.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != message)
            QVERIFY2(!at.intersects(other->geometry()), qPrintable(other->objectName()));
    }
    const QRect frame(control<LineControl>(dialog, "Line3")->geometry().topLeft(),
                      control<LineControl>(dialog, "Line2")->geometry().bottomRight());
    QVERIFY(frame.contains(at));
    QDir().mkpath(QStringLiteral(VEROREZ_SCREENSHOTS));
    dialog.grab().save(QStringLiteral(VEROREZ_SCREENSHOTS "/%1-refusal.png").arg(language));
    // Nothing moved for it.
    QCOMPARE(dialog.client()->size(), QSize(472, 188));
    QCOMPARE(control<QPushButton>(dialog, "cmdOK")->geometry(), QRect(192, 120, 89, 53));
    QCOMPARE(name->geometry(), QRect(32, 72, 193, 33));
}

void TestTranslations::scoresSaidInPlural_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("said");   // what the table says of its new entry
    QTest::addColumn<QString>("prompt"); // what the name box says when the dialog opens
    QTest::newRow("en 1") << u"en"_qs << 1 << u"New entry at place 1: Ada, 1 point."_qs
                          << u"Time is up: you got 1 point. Type your name and press Enter."_qs;
    QTest::newRow("en 2") << u"en"_qs << 2 << u"New entry at place 1: Ada, 2 points."_qs
                          << u"Time is up: you got 2 points. Type your name and press Enter."_qs;
    QTest::newRow("en 0") << u"en"_qs << 0 << u"New entry at place 1: Ada, 0 points."_qs
                          << u"Time is up: you got 0 points. Type your name and press Enter."_qs;
    QTest::newRow("de 1") << u"de"_qs << 1 << u"Neuer Eintrag auf Platz 1: Ada, 1 Punkt."_qs
                          << u"Die Zeit ist um: Du hast 1 Punkt. Gib deinen Namen ein und "
                             u"drücke die Eingabetaste."_qs;
    QTest::newRow("fr 0") << u"fr"_qs << 0 << u"Nouvelle entrée au rang 1\u00a0: Ada, 0 point."_qs
                          << QString();
    QTest::newRow("ru 1") << u"ru"_qs << 1 << u"Новая запись на 1-м месте: Ada, 1 очко."_qs
                          << QString();
    QTest::newRow("ru 3") << u"ru"_qs << 3 << u"Новая запись на 1-м месте: Ada, 3 очка."_qs
                          << QString();
    QTest::newRow("ru 5") << u"ru"_qs << 5 << u"Новая запись на 1-м месте: Ada, 5 очков."_qs
                          << QString();
    QTest::newRow("ru 21") << u"ru"_qs << 21 << u"Новая запись на 1-м месте: Ada, 21 очко."_qs
                           << QString();
}

// A screen reader hears the score with the number's own form in every language, the English
// "1 point" included; the points box keeps its one wording, "got 1 points".
void TestTranslations::scoresSaidInPlural()
{
    QFETCH(QString, language);
    QFETCH(int, score);
    QFETCH(QString, said);
    QFETCH(QString, prompt);
    Language installed(language);
    TestProgram test;
    test.game().showForm();
    test.playGame(score);
    frmPoints &dialog = test.program.pointsWindow();
    if (!prompt.isEmpty())
        QCOMPARE(control<QLineEdit>(dialog, "txtName")->accessibleDescription(), prompt);
    if (language == u"en")
        QCOMPARE(control<QLineEdit>(dialog, "txtPoint")->text(), u"got %1 points"_qs.arg(score));
    control<QLineEdit>(dialog, "txtName")->setText(u"Ada"_qs);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QVERIFY(test.program.hiscoreWindow().isVisible());
    QCOMPARE(control<QPushButton>(test.program.hiscoreWindow(), "cmdExit")->accessibleDescription(),
             said);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
