// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its own files: the cues and the sound module, beside the executable
// first, then where an installation puts them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "soundcue/soundcue.h"
#include "soundcue/soundmodule.h"

class TestInstalledFile : public QObject
{
    Q_OBJECT
private slots:
    void soundCuesBesideTheProgramThenInstalled();
    void soundModuleBesideTheProgramThenInstalled();
};

// A cue beside the executable wins; an installed program finds its cues in its data directory.
void TestInstalledFile::soundCuesBesideTheProgramThenInstalled()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"bin"_qs));
    QVERIFY(QDir(root.path()).mkpath(u"share/verorez"_qs));
    const QString bin = root.filePath(u"bin"_qs);
    const QString data = u"../share/verorez"_qs;
    auto touch = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    };
    // Neither: the path beside the executable, which plays the default sound.
    QCOMPARE(soundCuePath(u"ding2.wav"_qs, bin, data), bin + u"/ding2.wav"_qs);
    QVERIFY(touch(root.filePath(u"share/verorez/ding2.wav"_qs)));
    QCOMPARE(soundCuePath(u"ding2.wav"_qs, bin, data),
             root.filePath(u"share/verorez/ding2.wav"_qs));
    QVERIFY(touch(bin + u"/ding2.wav"_qs));
    QCOMPARE(soundCuePath(u"ding2.wav"_qs, bin, data), bin + u"/ding2.wav"_qs);
}

// The sound module is looked for in the program's own directories only: beside it, then where an
// installation puts it; never in the working directory.
void TestInstalledFile::soundModuleBesideTheProgramThenInstalled()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"bin"_qs));
    QVERIFY(QDir(root.path()).mkpath(u"lib/verorez"_qs));
    QVERIFY(QDir(root.path()).mkpath(u"cwd"_qs));
    const QString bin = root.filePath(u"bin"_qs);
    const QString modules = u"../lib/verorez"_qs;
    const QString name = QString::fromLatin1(SoundModuleFileName);
    auto touch = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    };
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.filePath(u"cwd"_qs)));
    QVERIFY(touch(name)); // one in the working directory, which must not be taken
    QCOMPARE(soundModulePath(bin, modules), QString());
    QCOMPARE(soundModulePath(bin, QString()), QString());
    QVERIFY(touch(root.filePath(u"lib/verorez/"_qs + name)));
    QCOMPARE(soundModulePath(bin, modules), root.filePath(u"lib/verorez/"_qs + name));
    QVERIFY(touch(bin + u'/' + name));
    QCOMPARE(soundModulePath(bin, modules), bin + u'/' + name);
    QVERIFY(QDir::setCurrent(before));
}

QTEST_APPLESS_MAIN(TestInstalledFile)
#include "tst_installedfile.moc"
