// SPDX-License-Identifier: GPL-3.0-or-later
// The fair floor: a maximized window made of what the game window is made of, with none of the
// game. A menu bar with three menus, two labels, two read-only line edits and five push
// buttons, in the four bundled faces read in place from the executable, and a libpulse client
// on its own thread that uploads one cue to the sound server's sample cache once the window is
// on the screen. The game's peak memory is judged against it, so that what the toolkit, the
// fonts and the sound library cost is not counted as the game's.
//
//     fairfloor CUE.wav
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QResource>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <pulse/pulseaudio.h>

namespace {

// A font as it lies in the executable, registered without copying it.
QString addFont(const char *resource)
{
    const QResource r(QString::fromLatin1(resource));
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char *>(r.data()), qsizetype(r.size()));
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data));
    return families.isEmpty() ? QString() : families.constFirst();
}

QFont face(const QString &family, double points, int weight, bool italic = false)
{
    QFont f(family);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setPointSizeF(points);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// One cue uploaded to the sample cache: a 16-bit PCM WAV file's data chunk, as it lies.
struct Upload
{
    QByteArray file;
    qsizetype offset = 0, size = 0, written = 0;
    pa_sample_spec format{PA_SAMPLE_S16LE, 0, 0};
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    bool read(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        file = f.readAll();
        auto u16 = [&](qsizetype at) {
            return quint16(uchar(file[at]) | uchar(file[at + 1]) << 8);
        };
        auto u32 = [&](qsizetype at) {
            return quint32(u16(at) | quint32(u16(at + 2)) << 16);
        };
        for (qsizetype at = 12; at + 8 <= file.size(); at += 8 + ((u32(at + 4) + 1) & ~1u)) {
            if (file.mid(at, 4) == "fmt ") {
                format.channels = uint8_t(u16(at + 10));
                format.rate = u32(at + 12);
            } else if (file.mid(at, 4) == "data") {
                offset = at + 8;
                size = std::min<qsizetype>(u32(at + 4), file.size() - offset);
            }
        }
        return format.channels && format.rate && size > 0;
    }

    void start()
    {
        loop = pa_threaded_mainloop_new();
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Fair floor");
        pa_context_set_state_callback(context, &Upload::onContext, this);
        pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_threaded_mainloop_start(loop);
    }

    static void onContext(pa_context *c, void *self)
    {
        auto *u = static_cast<Upload *>(self);
        if (pa_context_get_state(c) != PA_CONTEXT_READY)
            return;
        pa_stream *s = pa_stream_new(c, "fairfloor-cue", &u->format, nullptr);
        pa_stream_set_write_callback(s, &Upload::onWrite, u);
        pa_stream_set_state_callback(s, &Upload::onStream, u);
        pa_stream_connect_upload(s, size_t(u->size));
    }

    static void onWrite(pa_stream *s, size_t wanted, void *self)
    {
        auto *u = static_cast<Upload *>(self);
        const qsizetype n = std::min<qsizetype>(qsizetype(wanted), u->size - u->written);
        pa_stream_write(s, u->file.constData() + u->offset + u->written, size_t(n), nullptr, 0,
                        PA_SEEK_RELATIVE);
        u->written += n;
        if (u->written == u->size) {
            pa_stream_set_write_callback(s, nullptr, nullptr);
            pa_stream_finish_upload(s);
        }
    }

    static void onStream(pa_stream *s, void *self)
    {
        auto *u = static_cast<Upload *>(self);
        const pa_stream_state_t state = pa_stream_get_state(s);
        if (state != PA_STREAM_TERMINATED && state != PA_STREAM_FAILED)
            return;
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_unref(s);
        u->file = QByteArray(); // the server holds it now
        std::printf(state == PA_STREAM_TERMINATED ? "uploaded\n" : "upload failed\n");
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Upload upload;
    if (argc < 2 || !upload.read(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: fairfloor CUE.wav (a 16-bit PCM WAV file)\n");
        return 2;
    }

    const QString comic = addFont(":/fonts/ComicNeue-Bold.otf");
    const QString lobster = addFont(":/fonts/LobsterTwo-BoldItalic.otf");
    const QString inter = addFont(":/fonts/Inter-Black.otf");
    const QString cabin = addFont(":/fonts/CabinSketch-Regular.ttf");
    addFont(":/fonts/CabinSketch-Bold.ttf"); // the same family's bold, as the game has it

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fair floor"));
    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("High &score"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QMenu *help = bar->addMenu(QStringLiteral("?"));
    help->addAction(QStringLiteral("&Contents"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    help->addAction(QStringLiteral("&Help"))->setShortcut(QKeySequence(Qt::Key_F1));

    auto *client = new QWidget;
    window.setCentralWidget(client);
    int top = 16;
    auto place = [&](QWidget *w, int height) {
        w->setGeometry(656, top, 113, height);
        top += height + 8;
    };
    for (const char *text : {"Counter:", "Timer:"}) {
        auto *label = new QLabel(QString::fromUtf8(text), client);
        label->setFont(face(lobster, 24, QFont::Bold, true));
        place(label, 33);
        auto *box = new QLineEdit(QStringLiteral("60"), client);
        box->setFont(face(lobster, 27.75, QFont::Bold, true));
        box->setReadOnly(true);
        place(box, 45);
    }
    for (const char *text : {"&New", "&Start", "&Pause", "E&xit"}) {
        auto *button = new QPushButton(QString::fromUtf8(text), client);
        button->setFont(face(comic, 27.75, QFont::Bold));
        place(button, 65);
    }
    auto *small = new QPushButton(QStringLiteral("Verorez!"), client);
    small->setFont(face(comic, 8.25, QFont::Bold));
    small->setGeometry(312, 208, 57, 25);
    // The table's and the score dialog's faces, in a box and a label as they use them.
    auto *name = new QLineEdit(QStringLiteral("Your Name"), client);
    name->setFont(face(cabin, 20.25, QFont::Normal));
    place(name, 33);
    auto *row = new QLabel(QStringLiteral("Name1"), client);
    row->setFont(face(inter, 18, QFont::Black));
    place(row, 33);

    window.showMaximized();
    // The cue goes up once the window is on the screen, as the game's sound comes after its
    // first window.
    QTimer::singleShot(0, &window, [&upload] { upload.start(); });
    return QApplication::exec();
}
