// The linked page could not be loaded. "重新加载" hands the retry to the app ("refresh"),
// which loads the linked page again in place of this one; presses while it does so are
// ignored.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const retry = document.getElementById('retry');

  window.errorPage = {refreshes: 0};

  retry.addEventListener('click', function () {
    if (kit.isBusy(retry))
      return;
    if (!kit.call('refresh'))
      return;
    window.errorPage.refreshes += 1;
    kit.setBusy(retry, true);
    // Should the app not replace the page, the button takes presses again.
    setTimeout(function () { kit.setBusy(retry, false); }, 5000);
  });

  kit.onReady(function () {
    kit.setScreen('error');
  });
})();
