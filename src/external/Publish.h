// Publishing a site over SFTP from inside Branvel: the settings of a site folder (where it
// goes and how to log in), the publish window (what will be sent, deleted and left out, then
// the sending with its progress and Cancel), and the sending of each page as it is saved.
// The site is a folder given from outside: for now the folder of the active page.
#pragma once

#include "external/PublishTransfer.h"
#include "platform/DialogFields.h"
#include "platform/LatestJob.h"
#include "platform/ModelessDialog.h"

#include <QPointer>
#include <functional>
#include <memory>

class QListWidget;
class QProgressBar;
class QThread;

namespace bv {

// Runs one publish at a time on a thread of its own and hands its progress and its outcome
// to the thread that owns it. Going away cancels the publish and waits for its thread.
class PublishRunner : public QObject {
public:
    using Progress = std::function<void(const PublishProgress&)>;
    using Finished = std::function<void(const PublishOutcome&)>;
    explicit PublishRunner(QObject* parent = nullptr) : QObject(parent) {}
    ~PublishRunner() override;

    // With askAboutHosts, an unknown host is asked about through the platform; without, it
    // is refused.
    void start(PublishJob job, bool askAboutHosts, Progress progress, Finished finished);
    void cancel();
    bool running() const { return thread_ != nullptr; }

private:
    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic_bool> cancelled_;
};

// Asks for what the login needs that is never stored: the password, or the passphrase of an
// encrypted key. Nothing when nothing is needed; std::nullopt in `cancelled` when the user
// cancelled. Raises "Cannot open file %s" for a key file that cannot be read.
struct SecretAnswer {
    bool cancelled = false;
    QString secret;
};
SecretAnswer askLoginSecret(const PublishSettings& settings);
// Whether the login needs something typed (a password, or the passphrase of the key).
bool loginNeedsSecret(const PublishSettings& settings);

class TPublishSettings : public ModelessDialog {
    Q_OBJECT
public:
    explicit TPublishSettings(QWidget* parent);

    // Shows the settings of a site folder for editing.
    void editSite(const QString& siteFolder);
    const QString& siteFolder() const { return folder_; }

    QLineEdit* SiteFolder;
    QLineEdit* Host;
    QLineEdit* Port;
    QLineEdit* User;
    QLineEdit* RemoteFolder;
    QRadioButton* LoginAgent;
    QRadioButton* LoginKey;
    QLineEdit* KeyFile;
    QToolButton* KeyBrowse;
    QRadioButton* LoginPassword;
    QLineEdit* Exclude;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The fields as settings; raises an error naming a field that does not read.
    PublishSettings settings() const;
    // OK: stores the settings of the site folder and hides.
    void OKButtonClick();

protected:
    void cancel() override { hide(); }

private:
    void updateFields();
    QString folder_;
};

class TPublish : public ModelessDialog {
    Q_OBJECT
public:
    explicit TPublish(QWidget* parent);

    // Compares the site with what was last published to its server and lists the result;
    // a site without settings opens its settings instead.
    void publishSite(const QString& siteFolder);
    void setSettingsDialog(TPublishSettings* dialog) { settingsDialog_ = dialog; }

    QLineEdit* SiteFolder;
    QListWidget* SendList;
    QListWidget* DeleteList;
    QListWidget* ExcludedList;
    QCheckBox* DeleteRemote;
    QCheckBox* DryRun;
    QProgressBar* Progress;
    QLabel* StatusLabel;
    QPushButton* PublishButton;
    QPushButton* SettingsButton;
    QPushButton* CancelButton;

    // Publish: sends the listed files (and deletes, when ticked); with Dry run only tells
    // what would be done.
    void PublishButtonClick();
    // Cancel: stops a publish in progress, or hides.
    void CancelButtonClick();
    void SettingsButtonClick();

    const PublishPlan& plan() const { return plan_; }
    bool planning() const { return planner_.busy(); }
    bool publishing() const { return runner_.running(); }

protected:
    void cancel() override { CancelButtonClick(); }

private:
    void replan();
    void showPlan(const PublishPlan& plan);
    void showProgress(const PublishProgress& p);
    void finished(const PublishOutcome& outcome);
    void setBusy(bool busy);

    QString folder_;
    PublishSettings settings_;
    PublishPlan plan_;
    QString outcome_; // what the last publish came to
    LatestJob planner_;
    PublishRunner runner_;
    QPointer<TPublishSettings> settingsDialog_;
};

// Sends each saved page to its site's server while "PublishOnSave" is on: in the background,
// the outcome told on the status line, a failure also in a notice that does not take the
// focus. Nothing is asked: a login that needs a password or a passphrase, and a server not
// among the known hosts, are not published this way and the status line says why.
class PagePublisher : public QObject {
public:
    explicit PagePublisher(std::function<void(const QString&)> status, QObject* parent = nullptr);

    void pageSaved(const QString& path);
    bool busy() const { return runner_.running() || !waiting_.isEmpty(); }

private:
    void next();
    std::function<void(const QString&)> status_;
    PublishRunner runner_;
    QStringList waiting_;
};

} // namespace bv
