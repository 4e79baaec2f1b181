"""A speech server for Orca that makes no sound: each utterance becomes one line of the file that SETTEE_SPEECH_LOG
names, "<seconds since the epoch> <kind> <text>", where kind is SPEAK, ALL (say all), CHAR or KEY. Orca loads it by
its module name, which the settings beside this file give; the folder that holds it must be on PYTHONPATH."""

import os
import time

from orca import speechserver


def _log(kind, text):
    with open(os.environ.get("SETTEE_SPEECH_LOG", "speech.log"), "a", encoding="utf-8") as log:
        log.write(f"{time.time():.3f} {kind} {' '.join(str(text or '').split())}\n")


class SpeechServer(speechserver.SpeechServer):
    """The one voice: Orca asks for servers and families, and speaks through whichever it is given."""

    _voice = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._voice is None:
            SpeechServer._voice = SpeechServer()
        return SpeechServer._voice

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._voice = None

    def getInfo(self):
        return [self.getFactoryName(), "log"]

    def getVoiceFamilies(self):
        family = speechserver.VoiceFamily
        return [family({family.NAME: "log", family.LANG: "en", family.DIALECT: "", family.VARIANT: None})]

    def speak(self, text=None, acss=None, interrupt=True):
        _log("SPEAK", text)

    def speakCharacter(self, character, acss=None):
        _log("CHAR", character)

    def speakKeyEvent(self, event, acss=None):
        _log("KEY", event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            _log("ALL", context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    # A voice that is never heard has no rate, pitch or volume to change, and nothing to stop.
    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def increaseSpeechVolume(self, step=0.5):
        pass

    def decreaseSpeechVolume(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass
