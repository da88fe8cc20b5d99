#pragma once
// Base of the tests that drive the main window: each test gets a fresh Form1 on a scripted
// platform and a temporary folder of its own.

#include "app/form1.h"
#include "scripted_platform.h"
#include <QObject>
#include <QTemporaryDir>
#include <memory>

class EditorTest : public QObject {
protected:
    // Called from the test class's init() and cleanup() slots.
    void startEditor() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_p = std::make_unique<ScriptedPlatform>();
        m_form = std::make_unique<Form1>(*m_p->platform);
    }
    void stopEditor() {
        m_form.reset();
        m_p.reset();
        m_dir.reset();
    }
    // A file in the test's folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPlatform> m_p;
    std::unique_ptr<Form1> m_form;
};
