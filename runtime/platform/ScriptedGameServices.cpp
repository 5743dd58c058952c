/*
 * A sign-in copies the configured answer into signedIn, and score reports then answer from that
 * flag.
 */
#include "runtime/platform/ScriptedGameServices.h"

void ScriptedGameServices::DoSignIn(std::function<void(bool)> done) {
    signedIn = signInSucceeds;
    if (done) done(signedIn);
}

void ScriptedGameServices::DoReportScore(long, const std::string&, std::function<void(bool)> done) {
    if (done) done(signedIn);
}
