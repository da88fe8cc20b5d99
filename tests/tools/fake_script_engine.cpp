// A stand-in for the script engine process that breaks the protocol in one way, named by its
// first argument; the editor must end it and report it, and stay as it was.

#include <cstdint>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void put(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = write(1, bytes.data() + at, bytes.size() - at);
        if (n <= 0)
            _exit(0);
        at += size_t(n);
    }
}

std::string le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = char((v >> (8 * i)) & 0xFF);
    return s;
}

std::string frame(const std::string& payload) {
    return le32(uint32_t(payload.size())) + payload;
}

std::string text(const std::string& s) {
    return le32(uint32_t(s.size())) + s;
}

// Reads the editor's first message (the run) whole, so what follows answers it.
void readRequest() {
    unsigned char head[4];
    size_t got = 0;
    while (got < 4) {
        const ssize_t n = read(0, head + got, 4 - got);
        if (n <= 0)
            _exit(0);
        got += size_t(n);
    }
    uint32_t size = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
    char buffer[4096];
    while (size > 0) {
        const ssize_t n = read(0, buffer, size < sizeof buffer ? size : sizeof buffer);
        if (n <= 0)
            _exit(0);
        size -= uint32_t(n);
    }
}

const std::string ready = frame(std::string(1, char(16)));
const std::string msgBox = frame(std::string(1, char(17)) + le32(0) + text("hello") + text(""));

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    put(ready);
    readRequest();
    if (mode == "unknown-kind") {
        put(frame(std::string(1, char(99))));
    } else if (mode == "editor-kind") {
        put(frame(std::string(1, char(3)) + le32(1))); // an answer, which only the editor sends
    } else if (mode == "bytes-left-over") {
        put(frame(std::string(1, char(17)) + le32(0) + text("hello") + text("") + "xyz"));
    } else if (mode == "text-past-the-end") {
        put(frame(std::string(1, char(17)) + le32(0) + le32(1000) + "short"));
    } else if (mode == "not-utf8") {
        put(frame(std::string(1, char(17)) + le32(0) + text("\xff\xfe bad") + text("")));
    } else if (mode == "negative-line") {
        put(frame(std::string(1, char(19)) + le32(1) + le32(0xFFFFFFFF) + le32(0) + le32(0) +
                  le32(0) + text("x") + text("y")));
    } else if (mode == "flood") {
        std::string boxes; // in one write, so they arrive together
        for (int i = 0; i < 100; ++i)
            boxes += msgBox;
        put(boxes);
    } else if (mode == "unasked-position") {
        put(frame(std::string(1, char(20)) + le32(1) + le32(1) + le32(1)));
    } else if (mode == "started-twice") {
        put(ready);
    } else if (mode == "oversized") {
        put(le32(1u << 30)); // and never the bytes
    } else if (mode == "empty") {
        put(le32(0));
    } else if (mode == "truncated") {
        put(le32(100) + std::string(1, char(17)) + "abc");
        _exit(0);
    } else if (mode == "exit-mid-box") {
        put(msgBox);
        _exit(0);
    } else if (mode == "crash") {
        put(msgBox);
        readRequest();
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    // Then silence: only the editor can end this.
    for (;;)
        pause();
}
