// What the document windows and every command need of the main window, so that they depend
// on this small interface instead of the application itself.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace bv {

class RichEdit;
class TEditForm;

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // The document window that receives commands; nullptr while none is open.
    virtual TEditForm* activeDocument() const = 0;
    virtual QList<TEditForm*> documents() const = 0;
    // New web: creates a document window; it is the active one when this returns.
    virtual TEditForm* newWeb() = 0;
    // Enables or disables the document commands and both tool bars.
    virtual void setDocumentCommandsEnabled(bool enabled) = 0;
    virtual QWidget* hostWindow() = 0;
};

DocumentHost* documentHost();
void setDocumentHost(DocumentHost* host);

// Runs a command on the active document's editor as one undo step; does nothing while no
// document window is open.
void withActiveEditor(const std::function<void(RichEdit&)>& command);
// The same for commands that need the whole document window.
void withActiveDocument(const std::function<void(TEditForm&)>& command);
// The text selected in the active document; empty while no document window is open.
QString activeSelection();

} // namespace bv
