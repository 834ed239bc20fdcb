#pragma once
// A form for the toolkit's own tests: its design comes from the test and its Load runs a hook.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace toolkit_tests {

class TestForm : public toolkit::Form {
public:
    TestForm(toolkit::Application& app, toolkit::FormDesign design) : Form(app, std::move(design)) {}

    std::function<void()> whenLoaded;
    int loads = 0;

protected:
    void onLoad() override {
        ++loads;
        if (whenLoaded) whenLoaded();
    }
};

inline toolkit::FormDesign designOf(std::string name, std::vector<toolkit::ControlDesign> controls) {
    toolkit::FormDesign d;
    d.name = std::move(name);
    d.controls = std::move(controls);
    return d;
}

}  // namespace toolkit_tests
