/*
 * Passes the arguments after the program name to CliApp::Run and returns its status.
 */
#include <iostream>

#include "CliApp.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return Zelbar::Cli::CliApp::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                                    std::cout, std::cerr);
}
