// kz-bank generate: authoring files to the factory table, with the rules enforced and every
// level measured; also the shared helpers of the commands.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_folders.h"
#include "tools/kz-bank/bank_commands.h"
#include "tools/kz-bank/bank_probe.h"
#include "tools/kz-bank/bank_rules.h"
#include "tools/kz-bank/bank_table.h"
#include "tools/kz-render/wav_file.h"

namespace kzbank {

// Turns a folder of authored sounds into the factory table and its notes file, and holds the
// helpers the other commands share. Generation runs in a fixed order: read the arguments, build
// the rows, test the rules, measure levels in parallel, then write both files. The built bank is
// the shared state: measuring reads its rows, and the results go back into its authored entries
// before the text is made. Rules are tested before rendering, so refused input costs no measuring
// and changes no file.
void forEachParallel(int count, int jobs, const std::function<void(int)>& work) {
    // hardware_concurrency may return 0 when the core count is unknown, so the result is raised to
    // at least one thread.
    if (jobs <= 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more threads than items: 3 items with 8 jobs start 3 threads. A count of 0 still starts
    // one, which finds no work and ends.
    jobs = std::min(jobs, std::max(1, count));
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            // fetch_add hands each index to exactly one thread, and a thread takes its next index
            // as soon as it is free, so slow items don't hold up the rest. Each thread stops on
            // its first index past the end: 3 items on 2 threads leave next at 5. Calls run at the
            // same time and in no fixed order, so work must only touch data that is its own for i,
            // and it must not throw, since an exception leaving a thread ends the program.
            for (int i; (i = next.fetch_add(1)) < count;) work(i);
        });
    // The threads hold references to next, work and count, so all must end before this returns.
    // The join also makes everything they wrote visible to the caller.
    for (std::thread& t : threads) t.join();
}

std::string writeFileAtomically(const std::string& path, const std::string& text) {
    const std::string error = kzrender::writeFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
    // An empty string means success and passes through unchanged; only a real error gets the path
    // put in front.
    return error.empty() ? error : "cannot write \"" + path + "\": " + error;
}

int kindFromName(const std::string& name) { return soundKindFromName(name); }

int generateCommand(const std::vector<std::string>& args) {
    // The sounds folder and notes file default to paths set at build time. The output file has no
    // default and must be named.
    std::string out, sounds = KZ_BANK_SOUNDS, notes = KZ_BANK_NOTES;
    bool keepLevels = false;
    int jobs = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i past it, so the main loop doesn't read
        // the value as an argument of its own. At the end of the list it returns false and leaves
        // the target as it was.
        auto value = [&](std::string& to) {
            if (i + 1 >= args.size()) return false;
            to = args[++i];
            return true;
        };
        std::string v;
        if (a == "--sounds") {
            if (!value(sounds)) return std::fputs("kz-bank: --sounds needs a folder\n", stderr), 1;
        } else if (a == "--notes") {
            if (!value(notes)) return std::fputs("kz-bank: --notes needs a file\n", stderr), 1;
        } else if (a == "--keep-levels") {
            keepLevels = true;
        } else if (a == "--jobs") {
            // atoi gives 0 for text that isn't a number, so that is refused along with 0 and
            // negative counts. Using all cores is asked for by leaving the option out, which keeps
            // jobs at 0.
            if (!value(v) || (jobs = std::atoi(v.c_str())) < 1) return std::fputs("kz-bank: --jobs needs a count\n", stderr), 1;
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            // Only the first bare argument becomes the output file; a second one fails the
            // out.empty() test and is reported as unknown.
            out = a;
        } else {
            std::fprintf(stderr, "kz-bank: unknown argument \"%s\" (kz-bank --help)\n", a.c_str());
            return 1;
        }
    }
    if (out.empty()) return std::fputs("kz-bank: generate needs the FILE to write (kz-bank --help)\n", stderr), 1;

    BuiltBank built;
    std::string error = buildWithCompiledLevels(sounds, built);
    if (!error.empty()) {
        std::fprintf(stderr, "kz-bank: %s\n", error.c_str());
        return 2;
    }
    // Levels: fixed where the row gives one, kept from the compiled table, or measured.
    std::vector<int> measured;
    // Row 0 is left out here and in the rule loop below. With --keep-levels the loop body never
    // runs, so nothing is measured and the levels from the build stand.
    for (int row = 1; row < kFactoryPresetCount && !keepLevels; ++row)
        if (!built.authored[row].levelFixed) measured.push_back(row);
    // Must come before the rule check and the measuring, since both read built.rows rather than
    // the authored entries.
    refreshRows(built);
    // Broken rules are gathered rather than returned one at a time, so a single run lists the
    // table's rules and the authoring rules below together.
    std::vector<std::string> broken = checkBankRules(built.rows.data(), kFactoryPresetCount, built.tags.data());
    for (int row = 1; row < kFactoryPresetCount; ++row) {
        const AuthoredRow& a = built.authored[row];
        // A fixed level is accepted on rows 1 and 100 alone; one given on row 7, say, is refused
        // with the place it was written.
        if (a.levelFixed && row != 1 && row != 100) broken.push_back(a.where + ": only Night Drive and Tribal Growl keep a given level");
        const bool fx = kindOfRow(row) == 5;
        const bool motion = a.motion == "rise" || a.motion == "fall" || a.motion == "hit" || a.motion == "texture";
        // The two flags must agree, which catches both mistakes: an FX row with an empty or
        // misspelt motion, and a bass row that declares "rise". The message is picked by which
        // side is at fault.
        if (fx != motion) broken.push_back(a.where + (fx ? ": an FX & Risers row declares its motion (rise, fall, hit or texture)"
                                                          : ": only FX & Risers rows declare a motion"));
    }
    if (!broken.empty()) {
        for (const std::string& b : broken) std::fprintf(stderr, "kz-bank: %s\n", b.c_str());
        std::fprintf(stderr, "kz-bank: %zu broken rules; nothing written\n", broken.size());
        return 2;
    }
    // Both lists are indexed by row number, not by position in measured. Each thread writes only
    // the elements of its own row, so no lock is needed.
    std::vector<float> levels(kFactoryPresetCount, 0.0f), loudness(kFactoryPresetCount, 0.0f);
    // i counts through measured, and the row comes from there: if measured starts 2, 3, then i = 1
    // fits row 3. The bank itself is only read while the threads run.
    forEachParallel(static_cast<int>(measured.size()), jobs, [&](int i) {
        const int row = measured[static_cast<size_t>(i)];
        levels[row] = fitLevel(built.rows[row], kindOfRow(row), &loudness[row]);
    });
    // Storing and printing wait until every thread has ended, so the lines come out in rising row
    // order whichever row finished first.
    for (int row : measured) {
        built.authored[row].levelDb = levels[row];
        std::printf("row=%d\tname=%s\tlevel=%.2f\tloudness=%.2f\n", row, built.authored[row].name.c_str(), levels[row],
                    loudness[row]);
    }
    // The loop above changed authored levels after the first refresh, so the rows are refreshed
    // once more before the text is made from them.
    refreshRows(built);
    error = writeFileAtomically(out, factoryDataText(built));
    // The notes are written only once the table has been, and an empty notes path skips them. Both
    // texts come from the same bank, which keeps row numbers in step between the two files.
    if (error.empty() && !notes.empty()) error = writeFileAtomically(notes, bankNotesText(built));
    if (!error.empty()) {
        std::fprintf(stderr, "kz-bank: %s\n", error.c_str());
        return 2;
    }
    std::printf("wrote=%s\trows=%d\tmeasured=%zu\n", out.c_str(), kFactoryPresetCount, measured.size());
    return 0;
}

}  // namespace kzbank
