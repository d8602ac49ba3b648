// The command line of the marrowfall executable.
#pragma once

// Parses the arguments, runs what they ask for and answers the exit code.
int RunMarrowfall(int argc, char** argv);
