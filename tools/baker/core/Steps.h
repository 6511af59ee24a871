// The commands of the baker. Each registers itself beside its code:
//
//     const Step kBalls("balls", "Draws the rolling frames of the balls", bakeBalls);
#pragma once

#include <map>
#include <string>

#include "baker/core/Job.h"

namespace orvell::baker {

struct Step {
    Step(const std::string& command, std::string summary, void (*run)(Job&));

    /// By command.
    static std::map<std::string, Step>& all();

    std::string summary;
    void (*run)(Job&);
};

}  // namespace orvell::baker
