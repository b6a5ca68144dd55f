// A window built from a scene written in the test, on the headless host,
// with pictures the test makes itself.
#pragma once

#include "HeadlessHost.h"
#include "shell/vcl/Form.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_host {

// A picture from rows of characters: each character is a palette index
// ('0'-'9', 'a'-'f'); the first row is the top.
vcl::TPicture MakePicture(const std::string& name, int bits, const std::vector<std::string>& rows);

class TestForm : public vcl::TForm {
  public:
    TestForm(vcl::TApplication& app, const vcl::TWindowSpec& desc) : vcl::TForm(app, desc) {}
    using vcl::TForm::Build;
};

struct SceneFixture {
    HeadlessHost host;
    std::map<std::string, vcl::TPicture> pictures;
    vcl::TApplication app{host, [this](const std::string& id) {
                              auto it = pictures.find(id);
                              return it == pictures.end() ? vcl::TPicture() : it->second;
                          }};

    // A small window of the given size and colour.
    std::unique_ptr<TestForm> Window(int width, int height, vcl::TColor color = vcl::clWhite) {
        vcl::TWindowSpec desc;
        desc.Name = "Test";
        desc.ClientWidth = width;
        desc.ClientHeight = height;
        desc.Color = color;
        auto form = std::make_unique<TestForm>(app, desc);
        form->Loaded();
        return form;
    }
};

} // namespace testing_host
