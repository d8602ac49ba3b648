/*
 * Passes the command line to RunMarrowfall and returns its exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  return RunMarrowfall(argc, argv);
}
