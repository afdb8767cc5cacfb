#pragma once

#include <stdexcept>
#include <string>

namespace razu {

// A printer error the user is told about in its own words: no default
// printer, a print begun while a job is under way, a printer that cannot be
// opened. what() is the message, UTF-8.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printing system could not be asked, or refused a job. what() is
// "Erreur système.  Code : <code>." followed by a line break and the
// printing system's text, UTF-8.
class EOSError : public std::runtime_error {
public:
    EOSError(int code, const std::string& systemText);

    int Code() const noexcept { return code_; }
    const std::string& SystemText() const noexcept { return systemText_; }

private:
    int code_;
    std::string systemText_;
};

} // namespace razu
