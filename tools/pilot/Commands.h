#pragma once

#include <string>

namespace pilot {

class Pilot;

/// Runs one line of a script, or throws a Failure. A word that begins with "#" starts a comment.
void runCommand(Pilot& pilot, const std::string& line);

/// One line for each command, for the program's help.
std::string describeCommands();

} // namespace pilot
