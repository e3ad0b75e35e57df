#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <memory>

#include "Common/SoundManager.h"
#include "Common/UserPreferences.h"

using namespace Zelbar::Common;

namespace {
// Records what the manager asks of the audio sources.
class RecordingSources final : public SoundSources {
public:
    // Holds playback requests as text in the order they came, so a test can compare the whole
    // sequence. Effect loading goes to the map below and leaves no entry here.
    QStringList calls;
    // Keyed by effect number, so loading one number twice leaves a single entry and the size check
    // in the load test would notice it.
    QMap<int, QUrl> effects;
    void SetVolumes(float music, float fx) override {
        calls << QStringLiteral("volumes %1 %2").arg(music).arg(fx);
    }
    void SetMusicClip(const QUrl& clip) override { calls << QStringLiteral("clip ") + clip.path(); }
    void PlayMusic() override { calls << QStringLiteral("play"); }
    void PauseMusic() override { calls << QStringLiteral("pause"); }
    void StopMusic() override { calls << QStringLiteral("stop"); }
    void LoadEffect(int type, const QUrl& clip) override { effects[type] = clip; }
    void PlayEffect(int type) override { calls << QStringLiteral("effect %1").arg(type); }
};

struct Wave {
    int sampleRate = 0;
    int channels = 0;
    int bits = 0;
    QList<qint16> samples;
};

// Walks the RIFF chunks from offset 12, just behind the "WAVE" mark, instead of assuming fixed
// positions, so extra chunks before the samples do no harm. Returns nothing for a file that cannot
// be opened, is shorter than 44 bytes or lacks the two marks. Chunks with other ids are skipped.
std::optional<Wave> ReadWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const auto bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    Wave wave;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const auto id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const auto* body = bytes.constData() + at + 8;
        if (id == "fmt ") {
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // Stops at the end of the chunk or of the file, whichever comes first, and takes whole
            // 16-bit samples: a chunk of 5 bytes gives 2 samples and its last byte is dropped.
            for (quint32 i = 0; i + 1 < size && at + 8 + i + 1 < bytes.size(); i += 2) {
                wave.samples << qFromLittleEndian<qint16>(body + i);
            }
        }
        // A chunk is an 8-byte header, its body and a pad byte when the size is odd. A format
        // chunk of 16 bytes at 12 puts the next one at 36; a size of 5 moves on by 14.
        at += 8 + size + (size % 2);
    }
    return wave;
}
}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<UserPreferences> _preferences;
    // Borrowed pointer into the object handed to the manager; init sets it anew for each test.
    RecordingSources* _sources = nullptr;
    std::unique_ptr<SoundManager> _manager;

private Q_SLOTS:
    void init() {
        // The directory outlives the single test, so a setting stored by an earlier one would
        // otherwise be read back here.
        QFile::remove(_dir.filePath(QStringLiteral("p.ini")));
        _preferences = std::make_unique<UserPreferences>(_dir.filePath(QStringLiteral("p.ini")));
        auto sources = std::make_unique<RecordingSources>();
        // Must be taken before the move below, which leaves the local pointer empty.
        _sources = sources.get();
        _manager = std::make_unique<SoundManager>(*_preferences, std::move(sources));
    }
    // The manager has to go first: the next init replaces the preferences it was built on.
    void cleanup() { _manager.reset(); }

    void loadsEveryEffectUnderItsResourceName() {
        // Comes before the lookups below because operator[] on the map would add a missing entry
        // and change the size.
        QCOMPARE(_sources->effects.size(), SoundManager::SETypeCount);
        QCOMPARE(_sources->effects[0].path(),
                 QStringLiteral("/Zelbar/assets/SFX/Common/Switch sounds 2.wav"));
        QCOMPARE(_sources->effects[12].path(),
                 QStringLiteral("/Zelbar/assets/SFX/Match/DiceMove/teleport.wav"));
        QVERIFY(_sources->calls.contains(QStringLiteral("volumes 0.5 0.5")));
    }

    void playBGMRestartsTheMusicWhenOn() {
        // Drops what the construction in init logged, so the comparison sees this call's requests
        // alone.
        _sources->calls.clear();
        _manager->PlayBGM(SoundManager::BGMType::Searching);
        QCOMPARE(_sources->calls,
                 (QStringList{QStringLiteral("clip /Zelbar/assets/BGM/searching.wav"),
                              QStringLiteral("stop"), QStringLiteral("play")}));
        QCOMPARE(_manager->CurrentBGMType(), SoundManager::BGMType::Searching);
    }

    void musicOffPausesAndPlayBGMOnlyChangesTheClip() {
        _manager->PlayBGM(SoundManager::BGMType::Title);
        _sources->calls.clear();
        _preferences->SetBGMEnabled(false);
        _manager->PlayBGM(SoundManager::BGMType::Match);
        _manager->ResumeBGM();
        // Switching music off logs the pause, PlayBGM then swaps the clip without playing it, and
        // ResumeBGM logs nothing.
        QCOMPARE(_sources->calls,
                 (QStringList{QStringLiteral("pause"),
                              QStringLiteral("clip /Zelbar/assets/BGM/match.wav")}));
        _preferences->SetBGMEnabled(true);
        QCOMPARE(_sources->calls.last(), QStringLiteral("play"));
    }

    void effectsOffMakesPlaySESilent() {
        _manager->PlaySE(SoundManager::SEType::Win);
        _preferences->SetSEEnabled(false);
        _manager->PlaySE(SoundManager::SEType::Lose);
        // The filter leaves out volume and clip entries. Win is effect 6; the Lose request after
        // the switch adds no entry.
        QCOMPARE(_sources->calls.filter(QStringLiteral("effect")),
                 QStringList{QStringLiteral("effect 6")});
    }

    void anUndefinedMusicTypeIsAnError() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 _manager->PlayBGM(static_cast<SoundManager::BGMType>(7)));
        // From a layout it is reported instead, and the music playing stays.
        _manager->PlayBGM(SoundManager::BGMType::Title);
        QVERIFY(!_manager->PlayBGMFromView(static_cast<SoundManager::BGMType>(7)));
        QCOMPARE(_manager->CurrentBGMType(), SoundManager::BGMType::Title);
    }

    void everyClipIsShortCleanAndAudible_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<double>("longestSeconds");
        for (int i = 0; i < SoundManager::SETypeCount; ++i) {
            const auto resource = SoundManager::SEResource(static_cast<SoundManager::SEType>(i));
            QTest::newRow(qPrintable(resource)) << resource << 1.5;
        }
        for (int i = 0; i < 3; ++i) {
            const auto resource = SoundManager::BGMResource(static_cast<SoundManager::BGMType>(i));
            QTest::newRow(qPrintable(resource)) << resource << 30.0;
        }
    }
    void everyClipIsShortCleanAndAudible() {
        QFETCH(QString, resource);
        QFETCH(double, longestSeconds);
        // The resource names come without prefix or extension; ":/" makes QFile read from the
        // resources built into the program.
        const auto wave = ReadWave(QStringLiteral(":/Zelbar/assets/") + resource + ".wav");
        QVERIFY2(wave.has_value(), "not a readable WAV resource");
        QCOMPARE(wave->bits, 16);
        QVERIFY(!wave->samples.isEmpty());
        // Samples of the channels are interleaved, so the count is divided by both: 88200 samples
        // at 44100 Hz in stereo last 1 second.
        const double seconds = double(wave->samples.size()) / wave->sampleRate / wave->channels;
        QVERIFY(seconds <= longestSeconds);
        int peak = 0;
        double energy = 0;
        qsizetype firstSound = -1;
        for (qsizetype i = 0; i < wave->samples.size(); ++i) {
            // Widened to int first, since the magnitude of -32768 does not fit into 16 bits.
            const int magnitude = std::abs(int(wave->samples[i]));
            peak = std::max(peak, magnitude);
            energy += double(magnitude) * magnitude;
            if (firstSound < 0 && magnitude > 300) {
                firstSound = i;
            }
        }
        QVERIFY2(peak < 32767, "clipped");
        QVERIFY2(peak > 8000, "too quiet");
        // Root mean square of the samples, which a single loud click in a silent clip cannot lift
        // far, unlike the peak.
        QVERIFY2(std::sqrt(energy / wave->samples.size()) > 1000, "mostly silence");
        // A fiftieth of the rate is 20 ms in mono, for example 882 samples at 44100 Hz. In stereo
        // the index counts both channels, so the limit is 10 ms. The value -1 means that no sample
        // rose above 300.
        QVERIFY2(firstSound >= 0 && firstSound < wave->sampleRate / 50, "starts with silence");
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "Sound_test.moc"
