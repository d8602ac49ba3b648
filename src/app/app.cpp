#include "app/app.h"

#include <iostream>

int RunMarrowfall(int, char**) {
  std::cout << "marrowfall" << std::endl;
  return 0;
}
