<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>filereasons</name>
    <message numerus="yes">
        <source>its file system did not answer the request to lock it within %n seconds</source>
        <translation>
            <numerusform>its file system did not answer the request to lock it within %n second</numerusform>
            <numerusform>its file system did not answer the request to lock it within %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for %n seconds</source>
        <translation>
            <numerusform>another program kept it locked for %n second</numerusform>
            <numerusform>another program kept it locked for %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it was still locked after %n seconds</source>
        <translation>
            <numerusform>it was still locked after %n second</numerusform>
            <numerusform>it was still locked after %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while opening it</source>
        <translation>
            <numerusform>the disk did not answer within %n second while opening it</numerusform>
            <numerusform>the disk did not answer within %n seconds while opening it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while reading it</source>
        <translation>
            <numerusform>the disk did not answer within %n second while reading it</numerusform>
            <numerusform>the disk did not answer within %n seconds while reading it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while writing it</source>
        <translation>
            <numerusform>the disk did not answer within %n second while writing it</numerusform>
            <numerusform>the disk did not answer within %n seconds while writing it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while making sure it was written</source>
        <translation>
            <numerusform>the disk did not answer within %n second while making sure it was written</numerusform>
            <numerusform>the disk did not answer within %n seconds while making sure it was written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while checking that it was still there</source>
        <translation>
            <numerusform>the disk did not answer within %n second while checking that it was still there</numerusform>
            <numerusform>the disk did not answer within %n seconds while checking that it was still there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds while closing it</source>
        <translation>
            <numerusform>the disk did not answer within %n second while closing it</numerusform>
            <numerusform>the disk did not answer within %n seconds while closing it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the disk did not answer within %n seconds</source>
        <translation>
            <numerusform>the disk did not answer within %n second</numerusform>
            <numerusform>the disk did not answer within %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHiscore</name>
    <message numerus="yes">
        <source>New entry at place %1: %2, %n points.</source>
        <translation>
            <numerusform>New entry at place %1: %2, %n point.</numerusform>
            <numerusform>New entry at place %1: %2, %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmPoints</name>
    <message numerus="yes">
        <source>got %n points</source>
        <translation>
            <numerusform>got %n points</numerusform>
            <numerusform>got %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time is up: you got %n points. Type your name and press Enter.</source>
        <translation>
            <numerusform>Time is up: you got %n point. Type your name and press Enter.</numerusform>
            <numerusform>Time is up: you got %n points. Type your name and press Enter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hiscorefile</name>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</source>
        <translation>
            <numerusform>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n time over, so they went into a file that is no longer at that name.</numerusform>
            <numerusform>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</source>
        <translation>
            <numerusform>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n time over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</numerusform>
            <numerusform>Could not save the high scores to &quot;%1&quot;: the file was replaced while they were written, %n times over, so they went into a file that is no longer at that name. The table keeps them, and its next Exit, or the end of the game, tries again.</numerusform>
        </translation>
    </message>
</context>
</TS>
