#pragma once
// ScriptedShare: the share sheet of headless runs and tests. Nothing leaves
// the process; the record of what was shared is all there is.
#include "runtime/platform/Share.h"

class ScriptedShare : public Share {
protected:
    void DoShare(const std::string&, const std::vector<uint8_t>&, const std::string&) override {}
    void DoShareFile(const std::string&, const std::string&, const std::string&) override {}
};
