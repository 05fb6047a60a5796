/*
 * Finds named sounds' WAV files, measures them and turns each result into one printable line. The
 * other entry points all go through the two-argument `of`, which locates the file, reads it and
 * copies its statistics. When either step fails, the report comes back early with `found` still
 * false.
 */
#include "media/SoundReport.h"

#include <cmath>
#include <cstdio>

#include "media/Sounds.h"
#include "platform/audio/SoundFolder.h"

namespace boltreef::media {

SoundReport SoundReport::of(const std::string& name) { return of(name, platform::audio::SoundFolder::locate()); }

std::vector<SoundReport> SoundReport::ofAll() {
    // Located once, so all reports of one run look in the same folder.
    const std::filesystem::path folder = platform::audio::SoundFolder::locate();
    std::vector<SoundReport> reports;
    for (const std::string& name : Sounds::all()) reports.push_back(of(name, folder));
    return reports;
}

SoundReport SoundReport::of(const std::string& name, const std::filesystem::path& folder) {
    SoundReport report;
    report.name = name;
    const std::filesystem::path file = platform::audio::SoundFolder::fileOf(folder, name);
    if (file.empty()) {
        report.problem = "no file in " + folder.string();
        return report;
    }
    const auto wav = platform::audio::WavFile::read(file, &report.problem);
    if (!wav) return report;
    report.found = true;
    report.file = file;
    report.stats = wav->stats();
    return report;
}

std::string SoundReport::describe() const {
    char line[256];
    if (!found) {
        std::snprintf(line, sizeof line, "%s: missing (%s)", name.c_str(), problem.c_str());
    } else {
        // Silence skips the logarithm and is given as minus infinity; a peak of 0.5 gives -6.0
        // dBFS.
        const double peakDb = stats.peak > 0 ? 20.0 * std::log10(stats.peak) : -INFINITY;
        std::snprintf(line, sizeof line, "%s: %.0f ms, peak %.3f (%.1f dBFS), rms %.3f", name.c_str(), stats.lengthMs,
                      stats.peak, peakDb, stats.rms);
    }
    return line;
}

}  // namespace boltreef::media
