#include "application.h"

int main(int argc, char **argv) { return orvalen::run(argc, argv); }
