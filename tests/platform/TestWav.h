// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace quintavo::testing {

// The header of a WAV file: its encoding (1 PCM, 6 A-law, ...), channels,
// rate, bits a sample and the size of data it claims.
struct WavHeader {
    quint16 encoding = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    quint32 dataBytes = 0;
};

// A WAV file of that header followed by the data given, which may be shorter
// than the header claims.
inline QByteArray MakeWavFile(const WavHeader& h, const QByteArray& data) {
    const quint16 block = static_cast<quint16>(std::max(1, h.channels * h.bits / 8));
    QByteArray wav;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    u32(36 + h.dataBytes);
    wav.append("WAVEfmt ");
    u32(16);
    u16(h.encoding);
    u16(h.channels);
    u32(h.rate);
    u32(h.rate * block);
    u16(block);
    u16(h.bits);
    wav.append("data");
    u32(h.dataBytes);
    wav.append(data);
    return wav;
}

// A mono 16-bit square wave of the given length, as a WAV file.
inline QByteArray MakeWav(int millis, int rate = 22050) {
    const int frames = rate * millis / 1000;
    QByteArray pcm(frames * 2, '\0');
    for (int i = 0; i < frames; ++i) {
        const qint16 v = ((i / 25) % 2) ? 8000 : -8000;
        qToLittleEndian(v, pcm.data() + 2 * i);
    }
    return MakeWavFile({1, 1, static_cast<quint32>(rate), 16, static_cast<quint32>(pcm.size())}, pcm);
}

// Writes a file under a folder, making its folders; "Settings\\win.dll" as stored.
inline void WriteFile(const QString& folder, const QString& stored, const QByteArray& bytes) {
    QString relative = stored;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = QDir(folder).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(bytes);
}

// For the few checks that must let a real audio device run: polls the condition,
// handling queued events, until it holds or the limit passes.
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QCoreApplication::processEvents();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace quintavo::testing
