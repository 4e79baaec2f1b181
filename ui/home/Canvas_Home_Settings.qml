import QtQuick
import QtQuick.Layouts
import Settee

HomeTab {
    id: tab

    title: Loc.text("Home_Tab_Settings")

    component Preference: SettingsRow { tint: Theme.blush; tone: Theme.berry }
    component Help: SettingsRow { tint: Theme.sage; tone: Theme.pine }
    component Favour: SettingsRow { tint: Theme.butter; tone: Theme.amber; mark: "open_in_new" }
    component Social: SettingsRow { tint: Theme.lilac; tone: Theme.iris; mark: "open_in_new" }

    HomeHeader {
        view: tab.view
        showsStreak: false
        intro: Loc.text("Settings_Intro")
        title: Loc.text("Home_Tab_Settings")
    }

    SettingsGroup {
        key: "Settings_Group_Preferences"

        Preference { command: "Portfolio"; key: "Settings_Portfolio"; symbol: "people" }
        Preference { command: "Goal"; key: "Settings_Goal"; symbol: "flag" }
        Preference { command: "Language"; key: "Settings_Language"; symbol: "language" }
        Preference {
            command: "Notification"
            key: "Settings_Notification"
            symbol: "notifications"
            element: tab.view.notifications
        }
    }

    SettingsGroup {
        key: "Settings_Group_Help"

        Help { command: "ShareFeedback"; key: "Settings_ShareFeedback"; symbol: "chat_bubble" }
        Help { command: "ContactUs"; key: "Settings_ContactUs"; symbol: "mail"; mark: "open_in_new" }
        Help { command: "CopyUserID"; key: "Settings_CopyUserID"; symbol: "fingerprint"; mark: "content_copy" }
    }

    SettingsGroup {
        key: "Settings_Group_Share"

        Favour { command: "RateUs"; key: "Settings_RateUs"; symbol: "star" }
        Favour { command: "ShareApp"; key: "Settings_ShareApp"; symbol: "share" }
    }

    SettingsGroup {
        key: "Settings_Group_Social"

        Social { command: "Social_IG"; key: "Settings_Social_IG"; symbol: "photo_camera" }
        Social { command: "Social_TikTok"; key: "Settings_Social_TikTok"; symbol: "music_note" }
        Social { command: "Social_FB"; key: "Settings_Social_FB"; symbol: "thumb_up" }
    }

    Picture { Layout.alignment: Qt.AlignHCenter; sprite: "scenes/sofa" }
}
