/*
 * Sends a site's files to a server over SSH, either from a window that first lists the work or one
 * page at a time after a save. Settings are edited and stored per site folder; the window reads
 * them, compares the folder with the record of earlier publishes and keeps the resulting plan,
 * from which a publish job is built. The job runs on a worker thread, and its progress, questions
 * and outcome are posted back to the user-interface thread. After each outcome the window makes a
 * new plan, while the page publisher takes the next waiting page.
 */
#include "external/Publish.h"

#include "platform/Error.h"
#include "platform/FileIo.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>
#include <future>

namespace bv {

// ---- running a publish ----

PublishRunner::~PublishRunner() {
    // The worker's lambdas hold a bare pointer to this object, so the thread must have ended
    // before the object goes. Raising the flag first matters: a worker waiting for an answer about
    // a host would otherwise wait for this thread, which is itself blocked in wait().
    if (thread_ == nullptr) return;
    cancelled_->store(true);
    thread_->wait();
    delete thread_;
}

// Raises the flag and returns at once; the publish ends when the worker notices it, and its
// outcome still arrives through the finished callback. Before the first start there is no flag and
// the call does nothing.
void PublishRunner::cancel() {
    if (cancelled_) cancelled_->store(true);
}

// Runs one job on a thread of its own and returns immediately. Both callbacks are called on this
// object's thread, finished after the worker has been joined. Without askAboutHosts the
// unknownHost hook stays unset, so no question about a host can come up.
void PublishRunner::start(PublishJob job, bool askAboutHosts, Progress progress,
                          Finished finished) {
    // One publish at a time: thread_ stays set from here until the posted end of the job has run,
    // so a caller must wait for its finished callback before starting again.
    if (thread_ != nullptr)
        throw Error(QCoreApplication::translate("Publish", "A publish is still running"));
    // Each run gets a fresh flag, so a cancel of an earlier run does not carry over. The hooks and
    // the thread share ownership of it and do not read cancelled_ from the other thread.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    cancelled_ = cancelled;
    PublishHooks hooks;
    // Called on the worker thread. The report is copied into the queued call, because the
    // reference p need not outlive this call while the queued one runs later.
    hooks.progress = [this, progress](const PublishProgress& p) {
        QMetaObject::invokeMethod(
            this, [progress, p] { guard([&] { progress(p); }); }, Qt::QueuedConnection);
    };
    if (askAboutHosts)
        hooks.unknownHost = [this, cancelled](const QString& host, const QString& fingerprint) {
            // The question is asked on the user-interface thread; this one waits for it, or
            // for the publish to be cancelled.
            auto answer = std::make_shared<std::promise<bool>>();
            std::future<bool> future = answer->get_future();
            QMetaObject::invokeMethod(
                this,
                [answer, host, fingerprint] {
                    // Starts as a refusal, so a host is accepted just when the question returned
                    // yes. The promise is shared because this lambda may still be queued after the
                    // worker has given up waiting.
                    bool yes = false;
                    guard([&] { yes = platform().trustHost(host, fingerprint); });
                    answer->set_value(yes);
                },
                Qt::QueuedConnection);
            // Waits in steps of 50 ms instead of blocking in get(), so that a cancel is noticed
            // within about that time even while the question is still on screen. Giving up counts
            // as not trusting the host.
            while (future.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
                if (cancelled->load()) return false;
            try {
                return future.get();
            } catch (...) {
                return false; // the question was never asked: the window went
            }
        };
    // The lambda owns its copies of the job, the hooks and the flag, so the caller's objects may
    // go while the publish runs.
    thread_ = QThread::create([this, job = std::move(job), hooks, cancelled, finished] {
        const PublishOutcome outcome = runPublish(job, hooks, *cancelled);
        QMetaObject::invokeMethod(
            this,
            [this, outcome, finished] {
                if (thread_ != nullptr) {
                    // The outcome is posted from the thread's last statement, so this wait is
                    // short. The thread has to be finished before its object is deleted.
                    thread_->wait();
                    delete thread_;
                    thread_ = nullptr;
                }
                // Called after thread_ is cleared, so that the callback may start the next
                // publish; PagePublisher does so from its own. In the other order start would
                // throw.
                guard([&] { finished(outcome); });
            },
            Qt::QueuedConnection);
    });
    thread_->start();
}

// Tells whether a login needs something typed. A password login does and the agent does not; for a
// key file the answer lies in the file itself, which is read each time. Throws when that file
// cannot be read, so callers must expect an error as well as yes or no.
bool loginNeedsSecret(const PublishSettings& s) {
    if (s.login == PublishLogin::Password) return true;
    if (s.login != PublishLogin::KeyFile) return false;
    const std::optional<QByteArray> key = readRegularFile(s.keyFile);
    if (!key)
        throw Error(
            format(QCoreApplication::translate("Publish", "Cannot open file %s"), s.keyFile));
    return keyIsEncrypted(*key);
}

// Asks for the password or passphrase if the login needs one, and otherwise returns without a
// prompt. Errors about the key file pass through from loginNeedsSecret.
SecretAnswer askLoginSecret(const PublishSettings& s) {
    SecretAnswer out;
    if (!loginNeedsSecret(s)) return out;
    const QString prompt =
        s.login == PublishLogin::Password
            ? QCoreApplication::translate("Publish", "Password of %1 on %2:").arg(s.user, s.host)
            : QCoreApplication::translate("Publish", "Passphrase of the key %1:")
                  .arg(QDir::toNativeSeparators(s.keyFile));
    std::optional<QString> typed = platform().askSecret(prompt);
    // No value means the prompt was dismissed, which is kept apart from an empty text that was
    // entered: the first stops the publish, the second goes on with an empty secret.
    if (!typed) {
        out.cancelled = true;
        return out;
    }
    out.secret = std::move(*typed);
    return out;
}

namespace {

// Fills in what the window's jobs and those of saved pages have in common. What to send, what to
// remove and the secret are left to the caller. The record file comes from the same recordPath
// call that the window's plan reads, so plan and publish refer to the same record.
PublishJob jobFor(const QString& folder, const PublishSettings& s) {
    PublishJob job;
    job.siteFolder = folder;
    job.settings = s;
    job.recordFile = recordPath(folder, s);
    job.knownHosts = userKnownHosts();
    return job;
}

// Each unit is kept up to ten thousand or so of it, and division drops the remainder: 10239 gives
// "10239 bytes", 10240 gives "10 KB", 10485759 gives "10239 KB" and 10485760 gives "10 MB".
QString sizeText(qint64 bytes) {
    if (bytes < 10 * 1024) return QCoreApplication::translate("Publish", "%1 bytes").arg(bytes);
    if (bytes < 10 * 1024 * 1024)
        return QCoreApplication::translate("Publish", "%1 KB").arg(bytes / 1024);
    return QCoreApplication::translate("Publish", "%1 MB").arg(bytes / (1024 * 1024));
}

QString fileCount(qsizetype n) {
    return n == 1 ? QCoreApplication::translate("Publish", "1 file")
                  : QCoreApplication::translate("Publish", "%1 files").arg(n);
}

QListWidget* makeList(QWidget* parent, const char* name) {
    auto* list = named(new QListWidget(parent), name);
    // The lists are for reading; what gets sent comes from the plan and not from selected rows.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

// Where the key file is chosen: the user's SSH folder.
FileDialogSpec keyFileDialog() {
    return {QCoreApplication::translate("bv::TPublishSettings", "Key file"), QString(), QString(),
            QDir::homePath() + QStringLiteral("/.ssh/")};
}

} // namespace

// ---- the settings of a site ----

TPublishSettings::TPublishSettings(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TPublishSettings"), tr("Publish settings")),
      SiteFolder(makeDisplayField(this, "SiteFolder", QString())),
      Host(makeEdit(this, "Host", tr("The server's name or address"))),
      Port(makeEdit(this, "Port", tr("The server's SSH port"))),
      User(makeEdit(this, "User", tr("Your user name on the server"))),
      RemoteFolder(makeEdit(this, "RemoteFolder",
                            tr("The folder on the server that receives the site; "
                               "relative to your home folder unless it starts with /"))),
      LoginAgent(makeRadio(this, "LoginAgent", tr("The SSH agent"))),
      LoginKey(makeRadio(this, "LoginKey", tr("A key file:"))), KeyFile(makeEdit(this, "KeyFile")),
      KeyBrowse(makeBrowseButton(this, "KeyBrowse", KeyFile, keyFileDialog(),
                                 style()->standardIcon(QStyle::SP_DirOpenIcon))),
      LoginPassword(makeRadio(this, "LoginPassword", tr("A password, asked at each publish"))),
      Exclude(makeEdit(this, "Exclude",
                       tr("Names and patterns of files and folders not to publish, "
                          "separated by \";\""))),
      OKButton(makeButton(this, "OKButton", tr("OK"), ButtonRole::Default)),
      CancelButton(makeButton(this, "CancelButton", tr("Cancel"))) {
    // The group makes the three logins exclusive and gives one signal for a change of any of them,
    // which is what updateFields is connected to below.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {LoginAgent, LoginKey, LoginPassword})
        group->addButton(r);
    auto* form = new QFormLayout;
    form->addRow(tr("Site folder:"), SiteFolder);
    form->addRow(tr("Host:"), Host);
    form->addRow(tr("Port:"), Port);
    form->addRow(tr("User:"), User);
    form->addRow(tr("Folder on the server:"), RemoteFolder);
    auto* key = new QHBoxLayout;
    key->addWidget(LoginKey);
    key->addWidget(KeyFile, 1);
    key->addWidget(KeyBrowse);
    auto* login = new QVBoxLayout;
    login->addWidget(LoginAgent);
    login->addLayout(key);
    login->addWidget(LoginPassword);
    form->addRow(tr("Log in with:"), login);
    form->addRow(tr("Leave out:"), Exclude);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttonRow({OKButton, CancelButton}));
    resize(520, 300);

    connect(group, &QButtonGroup::buttonToggled, this, guarded([this] { updateFields(); }));
    connect(OKButton, &QPushButton::clicked, this, guarded([this] { OKButtonClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, guarded([this] { hide(); }));
}

// The key file's field and its browse button can be used just while the key login is chosen. The
// field keeps its text when disabled, so switching the login back and forth loses nothing.
void TPublishSettings::updateFields() {
    setFieldEnabled(KeyFile, LoginKey->isChecked());
    KeyBrowse->setEnabled(LoginKey->isChecked());
}

// Loads the stored settings of a site into the fields and shows the dialog. The folder is
// remembered in folder_, because the field shows it with native separators and OK needs the
// original as the key to write under.
void TPublishSettings::editSite(const QString& siteFolder) {
    folder_ = siteFolder;
    const PublishSettings s = readPublishSettings(SettingsFile, siteFolder);
    SiteFolder->setText(QDir::toNativeSeparators(siteFolder));
    Host->setText(s.host);
    Port->setText(QString::number(s.port));
    // An unset user name is filled in from the environment. It becomes part of the site's settings
    // once OK is pressed.
    User->setText(s.user.isEmpty() ? qEnvironmentVariable("USER") : s.user);
    RemoteFolder->setText(s.remoteFolder);
    // The order of these three does not matter: Qt ignores unchecking the checked button of an
    // exclusive group, and checking another one releases it.
    LoginAgent->setChecked(s.login == PublishLogin::Agent);
    LoginKey->setChecked(s.login == PublishLogin::KeyFile);
    LoginPassword->setChecked(s.login == PublishLogin::Password);
    KeyFile->setText(s.keyFile);
    Exclude->setText(s.exclude);
    // Needed besides the signal, which does not come when the login to show is the one already
    // checked.
    updateFields();
    showDialog();
}

// Reads the fields into settings and throws at the first one that is wrong: host, then port, then
// key file. An empty host passes here, so settings can be stored before they are complete.
PublishSettings TPublishSettings::settings() const {
    PublishSettings s;
    s.host = Host->text().trimmed();
    if (!s.host.isEmpty() && !isPlainHost(s.host))
        throw Error(tr("\"%1\" is not a host name or address").arg(s.host));
    bool ok = false;
    s.port = Port->text().trimmed().toInt(&ok);
    // Text that is no number, 0, negative numbers and those above 65535 are refused, so "22"
    // passes while "70000" and an empty field do not.
    if (!ok || s.port <= 0 || s.port > 65535)
        throw Error(tr("\"%1\" is not a port number").arg(Port->text()));
    s.user = User->text().trimmed();
    s.remoteFolder = RemoteFolder->text().trimmed();
    s.login = LoginKey->isChecked()        ? PublishLogin::KeyFile
              : LoginPassword->isChecked() ? PublishLogin::Password
                                           : PublishLogin::Agent;
    // Taken whichever login is chosen, so the path is still stored after a change to the agent or
    // a password. It must be filled in just for the key login.
    s.keyFile = KeyFile->text().trimmed();
    if (s.login == PublishLogin::KeyFile && s.keyFile.isEmpty())
        throw Error(tr("Name the key file to log in with"));
    s.exclude = Exclude->text();
    return s;
}

void TPublishSettings::OKButtonClick() {
    // settings() runs before anything is written, so when it throws the stored settings stay as
    // they were and the dialog stays open for correction.
    writePublishSettings(SettingsFile, folder_, settings());
    hide();
}

// ---- the publish window ----

TPublish::TPublish(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TPublish"), tr("Publish site")),
      SiteFolder(makeDisplayField(this, "SiteFolder", QString())),
      SendList(makeList(this, "SendList")), DeleteList(makeList(this, "DeleteList")),
      ExcludedList(makeList(this, "ExcludedList")),
      DeleteRemote(makeCheck(this, "DeleteRemote", tr("Delete these files on the server"),
                             tr("Files published before that the site no longer has"))),
      DryRun(makeCheck(this, "DryRun", tr("Dry run: only list what would be done"))),
      Progress(named(new QProgressBar(this), "Progress")),
      StatusLabel(makeLabel(this, "StatusLabel", QString())),
      PublishButton(makeButton(this, "PublishButton", tr("Publish"), ButtonRole::Default)),
      SettingsButton(makeButton(this, "SettingsButton", tr("Settings..."))),
      CancelButton(makeButton(this, "CancelButton", tr("Cancel"))) {
    StatusLabel->setWordWrap(true);
    // The bar counts in thousandths, to which showProgress scales its fraction.
    Progress->setRange(0, 1000);
    Progress->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SiteFolder);
    layout->addWidget(makeLabel(this, "SendLabel", tr("Files to send:")));
    layout->addWidget(SendList, 2);
    layout->addWidget(DeleteRemote);
    layout->addWidget(DeleteList, 1);
    layout->addWidget(makeLabel(this, "ExcludedLabel", tr("Left out:")));
    layout->addWidget(ExcludedList, 1);
    layout->addWidget(DryRun);
    layout->addWidget(Progress);
    layout->addWidget(StatusLabel);
    layout->addLayout(buttonRow({SettingsButton}, {PublishButton, CancelButton}));
    resize(560, 520);

    connect(PublishButton, &QPushButton::clicked, this, guarded([this] { PublishButtonClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, guarded([this] { CancelButtonClick(); }));
    connect(SettingsButton, &QPushButton::clicked, this,
            guarded([this] { SettingsButtonClick(); }));
}

// Opens the window for a site with a new plan. While a publish is running, the window is merely
// brought up as it is and the folder passed in is not taken, since folder_, settings_ and plan_
// belong to the run.
void TPublish::publishSite(const QString& siteFolder) {
    if (runner_.running()) {
        showDialog();
        return;
    }
    folder_ = QDir::cleanPath(siteFolder);
    settings_ = readPublishSettings(SettingsFile, folder_);
    // Without complete settings there is no server to compare for, so the settings dialog comes up
    // in place of this window; publishing has to be asked for again afterwards.
    if (!settings_.complete()) {
        if (settingsDialog_) settingsDialog_->editSite(folder_);
        return;
    }
    // One arg call with all four texts fills the places in a single pass, so a folder name that
    // contains "%2" is left as it is.
    SiteFolder->setText(tr("%1 to %2@%3:%4")
                            .arg(QDir::toNativeSeparators(folder_), settings_.user, settings_.host,
                                 settings_.remoteFolder));
    // Deleting on the server has to be chosen anew each time the window is opened for a site; it
    // does not carry over from the last one.
    DeleteRemote->setChecked(false);
    DryRun->setChecked(false);
    outcome_.clear();
    Progress->setValue(0);
    replan();
    showDialog();
}

// Empties the lists and disables Publish until showPlan has a new plan, so that a publish cannot
// start from the old plan_ in the meantime.
void TPublish::replan() {
    SendList->clear();
    DeleteList->clear();
    ExcludedList->clear();
    StatusLabel->setText(tr("Comparing the site with what was published..."));
    PublishButton->setEnabled(false);
    // The work gets copies of what it needs, so it does not touch the dialog's members while it
    // runs.
    const QString folder = folder_;
    const QStringList patterns = excludePatterns(settings_.exclude);
    const QString record = recordPath(folder_, settings_);
    planner_.start(
        [folder, patterns, record](const std::atomic_bool& cancelled) {
            return planPublish(scanSite(folder, patterns, &cancelled), loadRecord(record));
        },
        [this](const PublishPlan& plan) { showPlan(plan); });
}

void TPublish::showPlan(const PublishPlan& plan) {
    // Kept because PublishButtonClick builds its job from it: what is sent is what the lists
    // showed, even if files have been added since.
    plan_ = plan;
    SendList->clear();
    DeleteList->clear();
    ExcludedList->clear();
    for (const QString& p : plan.newFiles)
        SendList->addItem(tr("new: ") + p);
    for (const QString& p : plan.changedFiles)
        SendList->addItem(tr("changed: ") + p);
    DeleteList->addItems(plan.deletions);
    ExcludedList->addItems(plan.excluded);
    for (const QString& p : plan.unreadable)
        ExcludedList->addItem(p + tr(" (cannot be read)"));
    // New and changed files are counted together: 2 new, 1 changed and no deletions read "3 files
    // to send", followed by their size and "0 files on the server that the site no longer has".
    const qsizetype files = plan.newFiles.size() + plan.changedFiles.size();
    const QString summary =
        files == 0 && plan.deletions.isEmpty()
            ? tr("The server has the site as it is.")
            : tr("%1 to send (%2), %3 on the server that the site no longer has.")
                  .arg(fileCount(files), sizeText(plan.bytesToSend),
                       fileCount(plan.deletions.size()));
    // What the last publish came to stays in view above the new list's summary.
    StatusLabel->setText(outcome_.isEmpty() ? summary : outcome_ + QLatin1Char('\n') + summary);
    PublishButton->setEnabled(true);
}

// Cancel is left out on purpose of the disabled controls, as it is what stops a running publish.
void TPublish::setBusy(bool busy) {
    PublishButton->setEnabled(!busy);
    SettingsButton->setEnabled(!busy);
    DeleteRemote->setEnabled(!busy);
    DryRun->setEnabled(!busy);
}

void TPublish::PublishButtonClick() {
    // The plan must be finished and no publish under way, since the job is made from plan_ as it
    // stands.
    if (runner_.running() || planner_.busy() || folder_.isEmpty()) return;
    const bool deleting = DeleteRemote->isChecked();
    // A dry run ends here, before any secret is asked for or a connection made. Deletions count
    // just when their box is ticked: 3 files to send and 2 deletions without the tick give "3
    // files would be sent and 0 files deleted".
    if (DryRun->isChecked()) {
        StatusLabel->setText(tr("Dry run: %1 would be sent and %2 deleted. Nothing was sent.")
                                 .arg(fileCount(plan_.toSend().size()),
                                      fileCount(deleting ? plan_.deletions.size() : 0)));
        return;
    }
    if (plan_.nothingToDo(deleting)) {
        StatusLabel->setText(tr("Nothing to send: the server has the site as it is."));
        return;
    }
    // Asked before the controls are disabled, so that a dismissed prompt or an unreadable key file
    // leaves the window ready for another try.
    SecretAnswer secret = askLoginSecret(settings_);
    if (secret.cancelled) return;
    PublishJob job = jobFor(folder_, settings_);
    job.send = plan_.toSend();
    if (deleting) job.remove = plan_.deletions;
    job.secret = std::move(secret.secret);
    secret.secret.clear();
    setBusy(true);
    Progress->setValue(0);
    StatusLabel->setText(tr("Connecting to %1...").arg(settings_.host));
    // The window is in front of the user, so the true lets the run ask about an unknown host.
    runner_.start(
        std::move(job), true, [this](const PublishProgress& p) { showProgress(p); },
        [this](const PublishOutcome& o) { finished(o); });
}

void TPublish::showProgress(const PublishProgress& p) {
    // Progress goes by bytes where there are some: 512 of 2048 gives 0.25 and the bar 250. With no
    // bytes to send, as when files are merely deleted, it goes by files, and with neither it stays
    // at 0, which also avoids dividing by zero.
    const double part = p.bytesTotal > 0
                            ? double(p.bytesDone) / double(p.bytesTotal)
                            : (p.filesTotal > 0 ? double(p.filesDone) / p.filesTotal : 0.0);
    Progress->setValue(static_cast<int>(part * 1000));
    // The file name goes in with the last arg call, so a percent sign in it is not taken for a
    // place to fill.
    StatusLabel->setText(tr("%1 of %2 files, %3 of %4: %5")
                             .arg(p.filesDone)
                             .arg(p.filesTotal)
                             .arg(sizeText(p.bytesDone), sizeText(p.bytesTotal), p.file));
}

// Handles the three ways a publish can end. On a cancel or failure the bar stays where it was
// until the next publish or opening sets it back.
void TPublish::finished(const PublishOutcome& o) {
    // Must come before replan, which disables Publish again; the other way round the button would
    // be usable with the old plan.
    setBusy(false);
    QString text;
    switch (o.end) {
    case PublishOutcome::End::Done:
        Progress->setValue(1000);
        text = tr("Published: %1 sent, %2 deleted.")
                   .arg(fileCount(o.sent.size()), fileCount(o.deleted.size()));
        break;
    case PublishOutcome::End::Cancelled:
        // Sent and deleted files are added up, so 3 sent and 1 deleted read "Cancelled after 4
        // files".
        text = tr("Cancelled after %1; the next publish sends the rest.")
                   .arg(fileCount(o.sent.size() + o.deleted.size()));
        break;
    case PublishOutcome::End::Failed:
        text = o.failedFile.isEmpty()
                   ? o.message
                   : tr("Publishing stopped at %1: %2").arg(o.failedFile, o.message);
        break;
    }
    // Set before replan so that showPlan can put it above the new summary.
    outcome_ = text;
    replan();
    // Replaces the "Comparing" text that replan has just set, so the result can be read while the
    // new plan is being made.
    StatusLabel->setText(text);
    // The publish ran while the user may have gone back to typing: the failure is told
    // without a modal box and without taking the focus.
    if (o.end == PublishOutcome::End::Failed) platform().backgroundNotice(text);
}

// Has two meanings. During a publish it asks the run to stop and keeps the window open, as
// finished has yet to report what was done; otherwise it drops a plan in the making and closes the
// window.
void TPublish::CancelButtonClick() {
    if (runner_.running()) {
        runner_.cancel();
        StatusLabel->setText(tr("Cancelling..."));
        return;
    }
    planner_.cancel();
    hide();
}

void TPublish::SettingsButtonClick() {
    if (settingsDialog_ && !folder_.isEmpty()) settingsDialog_->editSite(folder_);
}

// ---- publishing each saved page ----

PagePublisher::PagePublisher(std::function<void(const QString&)> status, QObject* parent)
    : QObject(parent), status_(std::move(status)), runner_(this) {}

// Queues a saved page if the preference is on. A path already waiting is not added twice, but the
// page being sent has left the list, so saving it again during its publish sends it once more.
void PagePublisher::pageSaved(const QString& path) {
    if (!Preferences::current().flag(QStringLiteral("PublishOnSave"))) return;
    if (!waiting_.contains(path)) waiting_ << path;
    if (!runner_.running()) next();
}

// Takes waiting pages until one of them starts a publish or none is left. Pages that cannot or
// need not be sent are passed over, and the callback of a started publish calls this again, so the
// queue is worked off one page at a time.
void PagePublisher::next() {
    while (!waiting_.isEmpty() && !runner_.running()) {
        const QString page = QFileInfo(waiting_.takeFirst()).absoluteFilePath();
        const std::optional<QString> site = siteOfPage(SettingsFile, page);
        if (!site) continue; // a page of no site with a server
        const PublishSettings s = readPublishSettings(SettingsFile, *site);
        const QString name = QFileInfo(page).fileName();
        // Both the exclude patterns and the job work with paths relative to the site folder, not
        // with the absolute path of the page.
        const QString relative = QDir(*site).relativeFilePath(page);
        if (!s.complete() || isExcluded(relative, excludePatterns(s.exclude))) continue;
        bool asks = true;
        try {
            // Checked ahead of the publish because no prompt may come up from a mere save: a login
            // that needs typing is reported in the status and the page is dropped from the queue.
            asks = loginNeedsSecret(s);
        } catch (const Error& e) {
            // Told as every failure after a save is: nothing modal comes by itself.
            const QString text = QCoreApplication::translate("Publish", "%1 was not published: %2")
                                     .arg(name, e.message());
            status_(text);
            platform().backgroundNotice(text);
            continue;
        }
        if (asks) {
            status_(QCoreApplication::translate(
                        "Publish", "%1 was not published: the login asks for a password or "
                                   "passphrase. Use Publish site.")
                        .arg(name));
            continue;
        }
        PublishJob job = jobFor(*site, s);
        // Just this page is sent and nothing is removed, whatever else in the site has changed.
        job.send = {relative};
        status_(QCoreApplication::translate("Publish", "Publishing %1 to %2...").arg(name, s.host));
        // The false leaves out the question about an unknown host, in keeping with the rule that
        // saving asks nothing. The name and host are copied, as the locals are gone when the
        // outcome arrives.
        runner_.start(
            std::move(job), false, [](const PublishProgress&) {},
            [this, name, host = s.host](const PublishOutcome& o) {
                if (o.end == PublishOutcome::End::Done) {
                    status_(QCoreApplication::translate("Publish", "Published %1 to %2.")
                                .arg(name, host));
                } else {
                    const QString text =
                        QCoreApplication::translate("Publish", "%1 was not published: %2")
                            .arg(name, o.message);
                    status_(text);
                    platform().backgroundNotice(text);
                }
                // Continues after success and failure alike, so one failed page does not hold up
                // those behind it. The runner is free by now, which lets the loop start another
                // publish.
                next();
            });
    }
}

} // namespace bv
