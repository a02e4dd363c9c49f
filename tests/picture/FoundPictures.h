#pragma once
// Pictures as they were found, kept in tests/data/pictures: each shows a case the decoder once got
// wrong.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace picturetest {

inline QByteArray foundPicture(const char* name)
{
    QFile file(QStringLiteral(GALVORA_TEST_DATA_DIR "/pictures/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace picturetest
