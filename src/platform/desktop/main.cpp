/*
 * Runs the desktop game with a Java side that outlives the host.
 */
#include "platform/desktop/StandInJavaSide.h"
#include "platform/host/Host.h"

int main() {
    platform::StandInJavaSide java;
    return platform::Host(java).run();
}
