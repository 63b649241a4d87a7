// Running a check suite line by line, as the plug-in test hosts (kz-vst3-host,
// kz-fl-host) do: one runner for both, so their check lines read the same.
#pragma once

#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace hostchecks {

// Runs every check (a record with `name` and `run (environment)`, which returns an
// empty text when it passes, else what went wrong), one line each: "ok\tNAME" or
// "FAILED\tNAME\twhy"; then "all checks passed" or "N checks failed". An exception
// fails its check. Returns the number failed.
template <class Check, class Environment>
int runCheckSuite(const std::vector<Check>& checks, Environment& environment, std::ostream& out)
{
    int failed = 0;
    for (const Check& check : checks) {
        std::string why;
        try {
            why = check.run(environment);
        } catch (const std::exception& e) {
            why = std::string("exception: ") + e.what();
        } catch (...) {
            why = "exception";
        }
        if (why.empty()) {
            out << "ok\t" << check.name << "\n";
        } else {
            out << "FAILED\t" << check.name << "\t" << why << "\n";
            ++failed;
        }
        out.flush();
    }
    if (failed == 0)
        out << "all checks passed\n";
    else
        out << failed << " checks failed\n";
    return failed;
}

}  // namespace hostchecks
