// Registers the templates of the foundation's dialogs: the confirm dialog and the notice.
#pragma once

void registerDialogTemplates();
